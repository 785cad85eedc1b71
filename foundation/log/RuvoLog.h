// The game's logger:  RuvoLog::Log(*this, "Ads", "loaded {0}", id)  writes  [Ruvo-Obrin] [Ads] [AdManager] loaded 7
//
// The message is a pattern, so text from outside goes in as an argument. Tokens, keys and saves never go in at all.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace solitaire::RuvoLog {

void Write(Log::Level level, const std::type_info* caller, std::string_view tag, std::string_view message,
           const std::vector<std::string>& arguments);

template <typename Caller, typename... Arguments>
void Log(const Caller& obj, std::string_view tag, std::string_view message, const Arguments&... args) {
  Write(Log::Level::Info, &typeid(obj), tag, message, {Format("{0}", args)...});
}

template <typename Caller, typename... Arguments>
void LogError(const Caller& obj, std::string_view tag, std::string_view message, const Arguments&... args) {
  Write(Log::Level::Error, &typeid(obj), tag, message, {Format("{0}", args)...});
}

template <typename... Arguments>
void StaticLog(std::string_view tag, std::string_view message, const Arguments&... args) {
  Write(Log::Level::Info, nullptr, tag, message, {Format("{0}", args)...});
}

template <typename... Arguments>
void StaticLogError(std::string_view tag, std::string_view message, const Arguments&... args) {
  Write(Log::Level::Error, nullptr, tag, message, {Format("{0}", args)...});
}

}  // namespace solitaire::RuvoLog
