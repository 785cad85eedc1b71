/*
 * Reads the window's record when the window is shown and writes a new one when the object is
 * destroyed. In between, two signal handlers keep the last normal size, so that a window closed
 * while maximised still records the size to return to. The window's minimum size has to be set
 * before Show, which measures the record against it.
 */
#include "app/WindowPlace.h"

#include <QQuickWindow>
#include <QScreen>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace solitaire {
namespace {

// "WIDTH HEIGHT MAXIMISED", such as "759 1350 0".
constexpr std::size_t LONGEST_RECORD = 64;

struct Record {
  QSize size;
  bool is_maximised = false;
};

std::optional<Record> Read(const std::filesystem::path& file) {
  const Files::BoundedRead read = Files::ReadAtMost(file, LONGEST_RECORD);
  if (!read.bytes) return std::nullopt;
  std::istringstream text(*read.bytes);
  int width = 0;
  int height = 0;
  int is_maximised = 0;
  // A third number such as 2 discards the whole record. Sizes are judged later, in Show.
  if (!(text >> width >> height >> is_maximised) || (is_maximised != 0 && is_maximised != 1)) return std::nullopt;
  return Record{{width, height}, is_maximised == 1};
}

bool IsWindowed(const QQuickWindow& window) {
  return !(window.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

}  // namespace

WindowPlace::WindowPlace(QQuickWindow& window, std::filesystem::path file) : window_(window), file_(std::move(file)) {
  // A size under the least that the window allows is one on the way between states.
  const auto track = [this] {
    const QSize size = window_.size();
    // With a minimum of 200 by 350, a size of 180 by 900 expands to 200 by 900, no longer equals
    // itself and is ignored.
    if (IsWindowed(window_) && size.expandedTo(window_.minimumSize()) == size) normal_size_ = size;
  };
  tracking_[0] = QObject::connect(&window_, &QWindow::widthChanged, track);
  tracking_[1] = QObject::connect(&window_, &QWindow::heightChanged, track);
}

WindowPlace::~WindowPlace() {
  // The handlers hold a pointer to this object, and the window may outlive it.
  for (const QMetaObject::Connection& connection : tracking_) QObject::disconnect(connection);
  if (normal_size_.isEmpty()) return;
  const bool is_maximised = window_.windowStates() & Qt::WindowMaximized;
  const std::string record = std::to_string(normal_size_.width()) + ' ' + std::to_string(normal_size_.height()) + ' ' +
                             (is_maximised ? '1' : '0') + '\n';
  if (!Files::WriteAtomically(file_, record)) Log::Warning("cannot keep the window's size in " + file_.string());
}

void WindowPlace::Show(QSize fallback) {
  const std::optional<Record> kept = Read(file_);
  const QSize room = window_.screen()->availableSize();
  // The record "759 1350 1" on a screen with 1080 free rows is too tall: the fallback is used and
  // the maximised state is dropped with the size.
  const bool fits = kept && kept->size.width() >= window_.minimumWidth() &&
                    kept->size.height() >= window_.minimumHeight() && kept->size.width() <= room.width() &&
                    kept->size.height() <= room.height();
  window_.resize(fits ? kept->size : fallback);
  // Set by hand before showing, since a resize that changes nothing sends no signal and a
  // maximised window is not tracked.
  normal_size_ = window_.size();
  if (fits && kept->is_maximised) {
    window_.showMaximized();
  } else {
    window_.show();
  }
}

}  // namespace solitaire
