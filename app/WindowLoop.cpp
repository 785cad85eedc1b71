#include "app/WindowLoop.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <csignal>

#include "app/WindowPlace.h"
#include "engine/native/SystemShell.h"
#include "engine/qt/Convert.h"
#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"

namespace solitaire {
namespace {

constexpr int FRAME_MILLISECONDS = 16;
// In the background the timer only looks out for a signal to quit.
constexpr int PAUSED_MILLISECONDS = 250;
// After a hitch the game goes on from where it was rather than leaping ahead.
constexpr double LONGEST_FRAME = 0.1;
constexpr double SHARE_OF_SCREEN = 0.9;
// In the data folder.
constexpr const char* WINDOW_FILE = "window.txt";

volatile std::sig_atomic_t is_signalled = 0;

void ShowWindow(QQuickWindow& window, WindowPlace& place) {
  const QSizeF canvas(CANVAS_SIZE.x, CANVAS_SIZE.y);
  window.setTitle("Solitaire");
  window.setIcon(QIcon(ToQt(Resources().PathOf("art/common/img_app_icon.png").string())));
  window.setMinimumSize((canvas / 4).toSize());
  place.Show(canvas.scaled(window.screen()->availableSize() * SHARE_OF_SCREEN, Qt::KeepAspectRatio).toSize());
}

}  // namespace

void RunInWindow(Application& application) {
  is_signalled = 0;  // a signal that ended an earlier run in this process is no reason to end this one
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, [](int) { is_signalled = 1; });

  QElapsedTimer since_frame;
  const auto lap = [&] {
    const double seconds = static_cast<double>(since_frame.nsecsElapsed()) * 1e-9;
    since_frame.start();
    return seconds;
  };
  const auto tick = [&] {
    const bool is_minimised = Stage().Window().visibility() == QWindow::Minimized;
    const double seconds = lap();
    if (application.IsPaused()) Clock().Skip(seconds);
    const bool was_paused = application.IsPaused();
    application.SetPaused(is_minimised);
    if (!is_minimised && !was_paused) application.Step(std::min(seconds, LONGEST_FRAME));
  };

  QTimer timer;
  std::exception_ptr failure;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    try {
      tick();
    } catch (...) {
      failure = std::current_exception();  // it must not travel through Qt's event loop
    }
    if (failure || is_signalled || System().IsQuitRequested()) {
      timer.stop();
      return QCoreApplication::exit();
    }
    const int interval = application.IsPaused() ? PAUSED_MILLISECONDS : FRAME_MILLISECONDS;
    if (timer.interval() != interval) timer.setInterval(interval);
  });

  WindowPlace place(Stage().Window(), PersistentDataPath() / WINDOW_FILE);
  ShowWindow(Stage().Window(), place);
  since_frame.start();
  timer.setTimerType(Qt::PreciseTimer);
  timer.start(FRAME_MILLISECONDS);
  QGuiApplication::exec();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace solitaire
