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

  // A frame at sixty a second.
  static constexpr double FRAME = 1.0 / 60;
  // After a hitch the game goes on from where it was rather than leaping ahead.
  static constexpr double LONGEST_FRAME = 0.1;

  // Sets the environment that Qt reads, and how the heap serves threads. Call it before the QGuiApplication is made.
  static void PrepareProcess(bool headless);

  explicit Engine(const EngineOptions& options);
  // Quits in order: announces it, stores the preferences, then takes everything down.
  ~Engine();

  // One frame: posted work, input, the fixed step, frame hooks, timers, routines, tweens, clips, deferred
  // destruction, layout and the preference commit.
  void Step(double seconds);
  // How long the engine can go without a frame: 0 while anything moves, has arrived or waits on the next frame; the
  // seconds to the next due timer, routine or hook, or to the end of a tween's wait; NEVER_DUE when only input or
  // posted work can change anything.
  double SecondsToNeed() const;
  // The first frame after `slept` seconds without any, which were to last `planned` (SecondsToNeed at the time, or
  // less when something woke the loop). The clock goes over the sleep first, in a frame of its own that takes no
  // input and no posted work, so whatever counts time counts it in the state that it slept in and nothing that just
  // arrived leaps ahead. What came meanwhile arrives in the frame after, one frame long as in a running loop.
  void StepAfterSleep(double slept, double planned);

  // Goes to the background or comes back. The caller runs no frames in between.
  void SetPaused(bool paused);
  bool IsPaused() const { return is_paused_; }

 private:
  void CommitPreferences();
  void RunFrame(double seconds, bool takes_arrivals);

  std::unique_ptr<Parts> parts_;
  bool is_paused_ = false;
  double next_commit_ = 0;
};

}  // namespace solitaire
