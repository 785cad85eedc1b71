/*
 * Holds posted actions and four lists of jobs. Posted actions and the waker are guarded by a
 * mutex, since other threads reach them; the job lists have no lock. A job is an Entry with the
 * work to run and, optionally, a query for when it next needs a frame. RunJobs passes over the
 * lists, and SecondsToNeed takes the smallest answer of the queries.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace solitaire {

bool IsDue(double due, TimeBase base) { return Clock().Time(base) + TIME_TOLERANCE >= due; }

double SecondsUntil(double due, TimeBase base) {
  const double left = std::max(0.0, due - TIME_TOLERANCE - Clock().Time(base));
  if (base == TimeBase::Unscaled || left == 0) return left;
  // Converts scaled seconds to unscaled ones: 3 left at a time scale of 0.5 take 6.
  return Clock().TimeScale() > 0 ? left / Clock().TimeScale() : NEVER_DUE;
}

void Scheduler::Post(Action action) {
  const std::scoped_lock lock(posted_mutex_);
  posted_.push_back(std::move(action));
  // The waker runs under the lock, so it must not call Post, Wake or SetWaker itself.
  if (waker_) waker_();
}

void Scheduler::SetWaker(Action wake) {
  const std::scoped_lock lock(posted_mutex_);
  waker_ = std::move(wake);
}

void Scheduler::Wake() {
  const std::scoped_lock lock(posted_mutex_);
  if (waker_) waker_();
}

Job Scheduler::AddTimer(const Lifeline& owner, double delay, std::optional<double> interval, TimeBase base,
                        Action action) {
  const auto due = std::make_shared<double>(Clock().Time(base) + delay);
  auto run = [due, interval, base, action = std::move(action)](Entry& entry) {
    // The due time moves on from its old value, so late frames do not add up. A pass runs the
    // timer at most once: with interval 1, due at 1 and the clock at 3.2, three passes in a row
    // run it and leave it due at 4.
    if (!IsDue(*due, base)) return;
    *due += interval.value_or(0);
    entry.ended = !interval;
    action();
  };
  return Job(timers_.emplace_back(
      std::make_shared<Entry>(owner, std::move(run), [due, base] { return SecondsUntil(*due, base); })));
}

Job Scheduler::AddFrameHook(const Lifeline& owner, Action action, WakeQuery need) {
  auto run = [action = std::move(action)](Entry&) { action(); };
  return Job(frame_hooks_.emplace_back(std::make_shared<Entry>(owner, std::move(run), std::move(need))));
}

Job Scheduler::AddRoutine(const Lifeline& owner, Routine routine) {
  const auto shared = std::make_shared<Routine>(std::move(routine));
  auto run = [shared](Entry& entry) {
    if (shared->Poll(entry)) entry.ended = true;
  };
  const auto entry = std::make_shared<Entry>(owner, std::move(run), [shared] { return shared->SecondsToNeed(); });
  routines_.push_back(entry);
  // The routine runs to its first wait right here, not in the next pass. The local pointer keeps
  // the entry valid if that run changes the list.
  entry->run(*entry);
  return Job(entry);
}

void Scheduler::RunPosted() {
  std::vector<Action> batch;
  {
    const std::scoped_lock lock(posted_mutex_);
    // Taken out under the lock but run without it, so an action may itself Post; what it posts
    // waits for the next call.
    batch.swap(posted_);
  }
  for (const Action& action : batch) action();
}

bool Scheduler::HasPosted() {
  const std::scoped_lock lock(posted_mutex_);
  return !posted_.empty();
}

void Scheduler::RunJobs() {
  // Catches up on whole steps: with the clock at 0.05 after a start at 0, it runs those for 0.02
  // and 0.04. The field holds the time of the last step run.
  while (IsDue(next_fixed_step_ + EngineClock::FIXED_STEP, TimeBase::Scaled)) {
    next_fixed_step_ += EngineClock::FIXED_STEP;
    Run(fixed_hooks_);
  }
  Run(frame_hooks_);
  Run(timers_);
  Run(routines_);
}

double Scheduler::SecondsToNeed() const {
  const auto active = [](const auto& entry) { return entry->IsActive(); };
  if (std::ranges::any_of(fixed_hooks_, active)) return 0;
  double need = NEVER_DUE;
  for (const Entries* entries : {&frame_hooks_, &timers_, &routines_}) {
    for (const auto& entry : *entries) {
      if (!entry->IsActive()) continue;
      need = std::min(need, entry->wake ? entry->wake() : 0.0);
      if (need <= 0) return 0;
    }
  }
  return need;
}

void Scheduler::Clear() {
  for (Entries* entries : {&fixed_hooks_, &frame_hooks_, &timers_, &routines_}) std::exchange(*entries, {});
  const std::scoped_lock lock(posted_mutex_);
  posted_.clear();
}

Job Scheduler::Add(Entries& entries, const Lifeline& owner, Action action) {
  auto run = [action = std::move(action)](Entry&) { action(); };
  return Job(entries.emplace_back(std::make_shared<Entry>(owner, std::move(run), WakeQuery{})));
}

void Scheduler::Run(Entries& entries) {
  // The copy keeps what is added meanwhile for the next pass, and keeps ended entries until the list is whole again.
  const Entries batch = entries;
  for (const auto& entry : batch) {
    // Asked again for each entry, since one that ran earlier in the pass may have ended it.
    if (entry->IsActive()) entry->run(*entry);
  }
  std::erase_if(entries, [](const auto& entry) { return !entry->IsActive(); });
}

}  // namespace solitaire
