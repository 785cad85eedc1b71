// Keeps the work that waits for a later frame. The game adds to it through Owner; the engine runs it.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/time/Routine.h"

namespace solitaire {

class Scheduler {
 public:
  // Runs `action` at the start of the next frame. Callable from any thread.
  void Post(Action action);

  Job AddTimer(const Lifeline& owner, double delay, std::optional<double> interval, TimeBase base, Action action);
  Job AddFrameHook(const Lifeline& owner, Action action) { return Add(frame_hooks_, owner, std::move(action)); }
  Job AddFixedHook(const Lifeline& owner, Action action) { return Add(fixed_hooks_, owner, std::move(action)); }
  Job AddRoutine(const Lifeline& owner, Routine routine);

  void RunPosted();
  // One frame of fixed steps, frame hooks, timers and routines, in that order.
  void RunJobs();
  void Clear();

 private:
  struct Entry : Job::State {
    Entry(const Lifeline& life, std::function<void(Entry&)> work) : run(std::move(work)) { owner = life; }

    std::function<void(Entry&)> run;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  static Job Add(Entries& entries, const Lifeline& owner, Action action);
  static void Run(Entries& entries);

  std::mutex posted_mutex_;
  std::vector<Action> posted_;
  Entries fixed_hooks_;
  Entries frame_hooks_;
  Entries timers_;
  Entries routines_;
  double next_fixed_step_ = 0;
};

Scheduler& Jobs();

// Sums of frame times fall a hair short of round numbers; a wait is not made a frame longer for that.
inline constexpr double TIME_TOLERANCE = 1e-6;
bool IsDue(double due, TimeBase base);

}  // namespace solitaire
