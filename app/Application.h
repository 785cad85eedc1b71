// The one place where the engine, the local counterparts of the outside world and the game are put together.
// The window, the pilot and the tests all run this; they differ only in who calls Step.
#pragma once

#include <functional>
#include <memory>

#include "app/Settings.h"
#include "engine/Engine.h"

namespace solitaire {

namespace platform {
class LocalServer;
}

struct LaunchOptions {
  Settings settings;
  std::uint64_t seed = 0;
  std::optional<DateTime> now;
  bool headless = false;
  // Runs when all is wired and the game has not yet started: the moment to replace a counterpart's answers.
  std::function<void()> before_start;
};

class Application {
 public:
  // Starts the game as far as the preload screen. Throws one line that says what is wrong.
  explicit Application(const LaunchOptions& options);
  // Quits in order.
  ~Application();

  void Step(double seconds);
  // See Engine: how long the game can go without a frame, and the frame that ends a sleep.
  double SecondsToNeed() const { return engine_.SecondsToNeed(); }
  void StepAfterSleep(double slept, double planned);
  void SetPaused(bool paused) { engine_.SetPaused(paused); }
  bool IsPaused() const { return engine_.IsPaused(); }

 private:
  void Configure();
  void ShowProblem();
  void InstallPlatform();
  // The root of one of the servers, or a link, as the settings have it; the local server stands in for the rest.
  std::string ServerRoot(const std::string& name);
  std::string Link(const std::string& name);

  Settings settings_;
  Engine engine_;
  std::unique_ptr<platform::LocalServer> local_server_;
};

// share/solitaire beside the program's bin folder, in the build tree as well as when installed.
std::filesystem::path AssetFolder();

}  // namespace solitaire
