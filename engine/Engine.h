// The host. It owns everything that the free functions Clock(), Prefs(), Panels(), Events() and the rest answer, and
// moves it all by Step. One exists at a time, inside a QGuiApplication.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace solitaire {

struct EngineOptions {
  std::filesystem::path asset_folder;
  std::filesystem::path data_folder;
  std::string version;
  std::uint64_t seed = 0;
  // Set, the wall clock starts here and moves only with the frames.
  std::optional<DateTime> now;
  // No window on a screen and no browser; sound only when SDL_AUDIODRIVER asks for it.
  bool headless = false;
};

class Engine {
 public:
  struct Parts;

  // Sets the environment that Qt reads, and how the heap serves threads. Call it before the QGuiApplication is made.
  static void PrepareProcess(bool headless);

  explicit Engine(const EngineOptions& options);
  // Quits in order: announces it, stores the preferences, then takes everything down.
  ~Engine();

  // One frame: posted work, input, the fixed step, frame hooks, timers, routines, tweens, clips, deferred
  // destruction, layout and the preference commit.
  void Step(double seconds);

  // Goes to the background or comes back. The caller runs no frames in between.
  void SetPaused(bool paused);
  bool IsPaused() const { return is_paused_; }

 private:
  void CommitPreferences();

  std::unique_ptr<Parts> parts_;
  bool is_paused_ = false;
  double next_commit_ = 0;
};

}  // namespace solitaire
