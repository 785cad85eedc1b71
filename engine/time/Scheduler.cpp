#include "engine/time/Scheduler.h"

#include "engine/time/Clock.h"

namespace solitaire {

bool IsDue(double due, TimeBase base) { return Clock().Time(base) + TIME_TOLERANCE >= due; }

void Scheduler::Post(Action action) {
  const std::scoped_lock lock(posted_mutex_);
  posted_.push_back(std::move(action));
}

Job Scheduler::AddTimer(const Lifeline& owner, double delay, std::optional<double> interval, TimeBase base,
                        Action action) {
  auto run = [due = Clock().Time(base) + delay, interval, base, action = std::move(action)](Entry& entry) mutable {
    if (!IsDue(due, base)) return;
    due += interval.value_or(0);
    entry.ended = !interval;
    action();
  };
  return Job(timers_.emplace_back(std::make_shared<Entry>(owner, std::move(run))));
}

Job Scheduler::AddRoutine(const Lifeline& owner, Routine routine) {
  auto run = [routine = std::make_shared<Routine>(std::move(routine))](Entry& entry) {
    if (routine->Poll(entry)) entry.ended = true;
  };
  const auto entry = std::make_shared<Entry>(owner, std::move(run));
  routines_.push_back(entry);
  entry->run(*entry);
  return Job(entry);
}

void Scheduler::RunPosted() {
  std::vector<Action> batch;
  {
    const std::scoped_lock lock(posted_mutex_);
    batch.swap(posted_);
  }
  for (const Action& action : batch) action();
}

void Scheduler::RunJobs() {
  while (IsDue(next_fixed_step_ + EngineClock::FIXED_STEP, TimeBase::Scaled)) {
    next_fixed_step_ += EngineClock::FIXED_STEP;
    Run(fixed_hooks_);
  }
  Run(frame_hooks_);
  Run(timers_);
  Run(routines_);
}

void Scheduler::Clear() {
  for (Entries* entries : {&fixed_hooks_, &frame_hooks_, &timers_, &routines_}) std::exchange(*entries, {});
  const std::scoped_lock lock(posted_mutex_);
  posted_.clear();
}

Job Scheduler::Add(Entries& entries, const Lifeline& owner, Action action) {
  auto run = [action = std::move(action)](Entry&) { action(); };
  return Job(entries.emplace_back(std::make_shared<Entry>(owner, std::move(run))));
}

void Scheduler::Run(Entries& entries) {
  // The copy keeps what is added meanwhile for the next pass, and keeps ended entries until the list is whole again.
  const Entries batch = entries;
  for (const auto& entry : batch) {
    if (entry->IsActive()) entry->run(*entry);
  }
  std::erase_if(entries, [](const auto& entry) { return !entry->IsActive(); });
}

}  // namespace solitaire
