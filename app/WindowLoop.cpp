#include "app/WindowLoop.h"

#include <fcntl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QtConcurrentRun>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <csignal>
#include <optional>

#include "app/WindowPlace.h"
#include "engine/native/SystemShell.h"
#include "engine/qt/Convert.h"
#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace solitaire {
namespace {

constexpr int FRAME_MILLISECONDS = 16;
constexpr double SHARE_OF_SCREEN = 0.9;
// In the data folder.
constexpr const char* WINDOW_FILE = "window.txt";

volatile std::sig_atomic_t is_signalled = 0;
// A signal writes to it, so that a sleeping loop hears of it.
int signal_pipe = -1;

void ShowWindow(QQuickWindow& window, WindowPlace& place) {
  const QSizeF canvas(CANVAS_SIZE.x, CANVAS_SIZE.y);
  window.setTitle("Solitaire");
  // Decoded on another core, beside the first frame rather than before it.
  QtConcurrent::run([file = ToQt(Resources().PathOf("art/common/img_app_icon.png").string())] {
    return QImage(file);
  }).then(&window, [&window](const QImage& icon) { window.setIcon(QIcon(QPixmap::fromImage(icon))); });
  window.setMinimumSize((canvas / 4).toSize());
  place.Show(canvas.scaled(window.screen()->availableSize() * SHARE_OF_SCREEN, Qt::KeepAspectRatio).toSize());
}

int Milliseconds(double seconds) {
  return static_cast<int>(std::clamp(std::ceil(seconds * 1000), 0.0, static_cast<double>(INT_MAX)));
}

// Ends with the loop; a signal that comes later only sets the flag.
class SignalPipe {
 public:
  SignalPipe() {
    if (::pipe2(ends_.data(), O_NONBLOCK | O_CLOEXEC) != 0) return;
    signal_pipe = ends_[1];
    notifier_.emplace(ends_[0], QSocketNotifier::Read);
  }
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;
  ~SignalPipe() {
    signal_pipe = -1;
    notifier_.reset();
    for (const int end : ends_) {
      if (end >= 0) ::close(end);
    }
  }

  template <typename Handler>
  void OnSignal(Handler handler) {
    if (!notifier_) return;
    QObject::connect(&*notifier_, &QSocketNotifier::activated, [this, handler] {
      std::array<char, 16> bytes{};
      while (::read(ends_[0], bytes.data(), bytes.size()) > 0) {
      }
      handler();
    });
  }

 private:
  std::array<int, 2> ends_{-1, -1};
  std::optional<QSocketNotifier> notifier_;
};

void NoteSignal(int /*number*/) {
  is_signalled = 1;
  if (signal_pipe >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe, &byte, 1);
  }
}

}  // namespace

void RunInWindow(Application& application) {
  is_signalled = 0;  // a signal that ended an earlier run in this process is no reason to end this one
  SignalPipe signals;
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, NoteSignal);

  QElapsedTimer since_frame;
  const auto lap = [&] {
    const double seconds = static_cast<double>(since_frame.nsecsElapsed()) * 1e-9;
    since_frame.start();
    return seconds;
  };
  // The sleep that the last frame planned; 0 while frames run at sixty a second.
  double planned = 0;
  const auto tick = [&] {
    const bool is_minimised = Stage().Window().visibility() == QWindow::Minimized;
    const double seconds = lap();
    if (application.IsPaused()) Clock().Skip(seconds);
    const bool was_paused = application.IsPaused();
    application.SetPaused(is_minimised);
    if (is_minimised || was_paused) return;
    if (planned > 0) return application.StepAfterSleep(seconds, planned);
    application.Step(std::min(seconds, Engine::LONGEST_FRAME));
  };

  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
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
    // Nothing moves and nothing waits on time: no frame until the next due time, input or posted work.
    const double need = application.IsPaused() ? NEVER_DUE : application.SecondsToNeed();
    planned = need > Engine::FRAME ? need : 0;
    if (planned == 0) {
      if (timer.interval() != FRAME_MILLISECONDS || !timer.isActive()) timer.start(FRAME_MILLISECONDS);
    } else if (std::isfinite(planned)) {
      timer.start(Milliseconds(planned));
    } else {
      timer.stop();
    }
  });
  // Input, posted work, a signal or a change of the window's state ends a sleep at once.
  QObject context;
  const auto wake = [&] {
    if (planned > 0 && (timer.remainingTime() != 0)) timer.start(0);
  };
  Jobs().SetWaker([&context, wake] { QMetaObject::invokeMethod(&context, wake, Qt::QueuedConnection); });
  signals.OnSignal(wake);
  QObject::connect(&Stage().Window(), &QWindow::visibilityChanged, &context, wake);

  WindowPlace place(Stage().Window(), PersistentDataPath() / WINDOW_FILE);
  ShowWindow(Stage().Window(), place);
  since_frame.start();
  timer.start(FRAME_MILLISECONDS);
  QGuiApplication::exec();
  Jobs().SetWaker({});
  if (failure) std::rethrow_exception(failure);
}

}  // namespace solitaire
