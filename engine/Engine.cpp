#include "engine/Engine.h"

#include <malloc.h>

#include <QQuickWindow>
#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioKit.h"
#include "engine/core/EventBus.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/SystemShell.h"
#include "engine/net/HttpTransport.h"
#include "engine/panels/PanelKit.h"
#include "engine/qt/PictureLibrary.h"
#include "engine/qt/WarmUp.h"
#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace solitaire {

struct Engine::Parts {
  explicit Parts(const EngineOptions& options)
      : data(options.data_folder),
        preferences(options.data_folder / "preferences.sqlite"),
        random(options.seed),
        shell(options.version, !options.headless),
        audio(options.asset_folder / "sounds", !options.headless || qEnvironmentVariableIsSet("SDL_AUDIODRIVER")),
        scene(options.headless),
        resources(options.asset_folder, scene.Qml()) {}

  DataFolder data;
  PreferenceStore preferences;
  EngineClock clock;
  RandomSource random;
  Scheduler jobs;
  TweenRunner tweens;
  EventBus events;
  NoticeBus notices;
  SystemShell shell;
  JavaBridge java;
  AudioKit audio;
  HttpTransport http;
  Scene scene;
  ResourceKit resources;
  WarmUp warm_up{scene.Window()};
  PanelKit panels;
  InstanceRegistry instances;
};

namespace {

constexpr double COMMIT_RETRY_SECONDS = 3;
constexpr int HEAP_ARENAS = 2;

Engine::Parts* running = nullptr;

Engine::Parts& Running() {
  if (!running) throw std::logic_error("no engine is running");
  return *running;
}

void LogQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  // Before the engine runs, Qt only remarks on the desktop that it finds.
  if (type != QtFatalMsg) return Log::Warning((running ? "Qt: " : "desktop: ") + message.toStdString());
  // Qt would abort next; a missing display or graphics driver is no crash.
  Log::Report(message.contains("platform plugin") ? "cannot open a window: there is no display to connect to"
                                                  : message.simplified().toStdString());
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

const std::filesystem::path& PersistentDataPath() { return Running().data.Path(); }
PreferenceStore& Prefs() { return Running().preferences; }
EngineClock& Clock() { return Running().clock; }
RandomSource& Rng() { return Running().random; }
Scheduler& Jobs() { return Running().jobs; }
TweenRunner& Tweens() { return Running().tweens; }
EventBus& Events() { return Running().events; }
NoticeBus& Notices() { return Running().notices; }
SystemShell& System() { return Running().shell; }
JavaBridge& Java() { return Running().java; }
AudioKit& Audio() { return Running().audio; }
HttpTransport& Http() { return Running().http; }
Scene& Stage() { return Running().scene; }
ResourceKit& Resources() { return Running().resources; }
PanelKit& Panels() { return Running().panels; }
InstanceRegistry& Instances() { return Running().instances; }

void Engine::PrepareProcess(bool headless) {
  // A picture is decoded whole before it is scaled down, on every core at once. With an arena of its own for each
  // thread, the heap keeps all those tens of megabytes after the pictures are gone; two arenas keep a fraction.
  mallopt(M_ARENA_MAX, HEAP_ARENAS);
  // The threaded loop would install an animation driver of its own, and draw while the game changes the scene.
  qputenv("QSG_RENDER_LOOP", "basic");
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  if (headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
  }
  qInstallMessageHandler(LogQtMessage);
}

Engine::Engine(const EngineOptions& options) {
  if (running) throw std::logic_error("an engine is already running");
  parts_ = std::make_unique<Parts>(options);
  running = parts_.get();
  if (options.now) Clock().SetWallClock(*options.now);
  // Textures must go before the graphics context that holds them.
  QObject::connect(&Stage().Window(), &QQuickWindow::sceneGraphInvalidated, [] { Resources().Pictures().UnloadAll(); });
  // A window that draws nothing would keep what it decoded ahead for good.
  if (options.headless) {
    Resources().Pictures().EndPrefetch();
    Resources().Pictures().SetMakingAhead(false);
  }
  // Behind the first frame, not before it.
  QObject::connect(
      &Stage().Window(), &QQuickWindow::frameSwapped, &Stage().Window(),
      [] {
        Resources().Pictures().EndPrefetch();
        Audio().Prepare();
      },
      Qt::SingleShotConnection);
}

Engine::~Engine() {
  try {
    System().Quitting.Emit();
  } catch (const std::exception& error) {
    Log::Report(error.what());
  }
  Prefs().Commit();

  Panels().Clear();
  Jobs().Clear();
  Tweens().Clear();
  Stage().Clear();
  Java().Clear();
  Instances().Clear();
  parts_.reset();
  running = nullptr;
}

void Engine::Step(double seconds) { RunFrame(seconds, true); }

double Engine::SecondsToNeed() const {
  if (Jobs().HasPosted() || !Stage().IsStill()) return 0;
  double need = std::min(Jobs().SecondsToNeed(), Tweens().SecondsToNeed());
  if (next_commit_ > Clock().Time(TimeBase::Unscaled))
    need = std::min(need, SecondsUntil(next_commit_, TimeBase::Unscaled));
  return need;
}

void Engine::StepAfterSleep(double slept, double planned) {
  const double quiet = std::max(0.0, std::min(slept, planned) - FRAME);
  // A sleep that ran long, as when the computer slept too, ends as a hitch does.
  const double last = std::min(slept - quiet, LONGEST_FRAME);
  Clock().Skip(slept - quiet - last);
  if (quiet > 0) RunFrame(quiet, false);
  Step(last);
}

void Engine::RunFrame(double seconds, bool takes_arrivals) {
  Clock().Advance(seconds);
  if (takes_arrivals) {
    Jobs().RunPosted();
    Stage().DeliverInput();
  }
  Jobs().RunJobs();
  Tweens().Step();
  Stage().AdvanceClips(seconds);
  Stage().DestroyDoomed();
  Stage().UpdateLayout();
  CommitPreferences();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(is_paused_, paused) == paused) return;
  Stage().ReleasePointer();
  Stage().DeliverInput();
  Audio().SetSuspended(paused);
  System().PauseChanged.Emit(paused);
  // A paused application is the one a system ends first.
  if (paused) Prefs().RequestCheckpoint();
  Prefs().Commit();
}

void Engine::CommitPreferences() {
  if (!IsDue(next_commit_, TimeBase::Unscaled) || Prefs().Commit()) return;
  next_commit_ = Clock().Time(TimeBase::Unscaled) + COMMIT_RETRY_SECONDS;
}

}  // namespace solitaire
