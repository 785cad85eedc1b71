/*
 * Hands an owner's work to the scheduler under the owner's current lifeline, and lets a Job check
 * or cancel it through a weak pointer.
 */
#include "engine/core/Owner.h"

#include "engine/time/Scheduler.h"

namespace solitaire {

bool Job::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

void Job::Cancel() const {
  // Only sets the flag that IsActive reads; an empty or expired handle does nothing.
  if (const auto state = state_.lock()) state->ended = true;
}

Job Owner::After(double seconds, Action action, TimeBase base) const {
  return Jobs().AddTimer(Life(), seconds, std::nullopt, base, std::move(action));
}

Job Owner::Every(double interval, Action action, TimeBase base) const {
  // The interval goes in twice, as first delay and as period, where After passes nullopt for no
  // repeat.
  return Jobs().AddTimer(Life(), interval, interval, base, std::move(action));
}

Job Owner::EveryFrame(Action action) const { return Jobs().AddFrameHook(Life(), std::move(action)); }

Job Owner::EveryFrame(Action action, WakeQuery need) const {
  return Jobs().AddFrameHook(Life(), std::move(action), std::move(need));
}

Job Owner::EveryFixedStep(Action action) const { return Jobs().AddFixedHook(Life(), std::move(action)); }

Job Owner::StartRoutine(Routine routine) const { return Jobs().AddRoutine(Life(), std::move(routine)); }

}  // namespace solitaire
