// Between the standard library's text and Qt's.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace solitaire {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }
inline QByteArray ToBytes(std::string_view bytes) { return {bytes.data(), std::ssize(bytes)}; }

}  // namespace solitaire
