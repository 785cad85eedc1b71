// Keeps the work that waits for a later frame. The game adds to it through Owner; the engine runs it.
#pragma once

#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/time/Routine.h"

namespace solitaire {

class Scheduler {
 public:
  // Runs `action` at the start of the next frame, and wakes a sleeping loop for it. Callable from any thread.
  void Post(Action action);
  // Called from any thread when work arrives for a loop that may sleep; empty, nothing is woken.
  void SetWaker(Action wake);
  void Wake();

  Job AddTimer(const Lifeline& owner, double delay, std::optional<double> interval, TimeBase base, Action action);
  // A hook without `need` wants every frame; with it, it asks for a frame only that many seconds on (NEVER_DUE: only
  // when something else wakes the loop), and runs in every frame all the same.
  Job AddFrameHook(const Lifeline& owner, Action action, WakeQuery need = {});
  Job AddFixedHook(const Lifeline& owner, Action action) { return Add(fixed_hooks_, owner, std::move(action)); }
  Job AddRoutine(const Lifeline& owner, Routine routine);

  void RunPosted();
  bool HasPosted();
  // One frame of fixed steps, frame hooks, timers and routines, in that order.
  void RunJobs();
  // Seconds of unscaled time until some job needs a frame: 0 for the next one, NEVER_DUE when none waits on time.
  double SecondsToNeed() const;
  void Clear();

 private:
  struct Entry : Job::State {
    Entry(const Lifeline& life, std::function<void(Entry&)> work, WakeQuery need)
        : run(std::move(work)), wake(std::move(need)) {
      owner = life;
    }

    std::function<void(Entry&)> run;
    WakeQuery wake;  // empty: every frame
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  static Job Add(Entries& entries, const Lifeline& owner, Action action);
  static void Run(Entries& entries);

  std::mutex posted_mutex_;
  std::vector<Action> posted_;
  Action waker_;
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
// Unscaled seconds from now until `due` on that base; NEVER_DUE while the scaled clock stands still.
double SecondsUntil(double due, TimeBase base);

}  // namespace solitaire
