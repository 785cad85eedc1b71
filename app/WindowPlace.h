// The window's size, and whether it was maximised, kept from one run to the next as desktop programs do.
#pragma once

#include <QObject>
#include <QSize>
#include <filesystem>

class QQuickWindow;

namespace solitaire {

class WindowPlace {
 public:
  // Kept in `file`, which need not exist.
  WindowPlace(QQuickWindow& window, std::filesystem::path file);
  WindowPlace(const WindowPlace&) = delete;
  WindowPlace& operator=(const WindowPlace&) = delete;
  // Stores the size and the state the window has now.
  ~WindowPlace();

  // Shows the window as it was when the game last closed. A size that is missing, unreadable or too large for the
  // screen of today gives way to `fallback`.
  void Show(QSize fallback);

 private:
  QQuickWindow& window_;
  std::filesystem::path file_;
  QSize normal_size_;  // the last size while neither maximised nor full screen, which a maximised window returns to
  QMetaObject::Connection tracking_[2];
};

}  // namespace solitaire
