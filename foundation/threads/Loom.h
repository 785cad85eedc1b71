// Hands work from any thread to the main thread.
#pragma once

#include "engine/time/Scheduler.h"

namespace solitaire::Loom {

// Runs `action` in the next frame, or `time` seconds of game time after it, unless its owner has ended by then.
inline void QueueOnMainThread(const Lifeline& owner, Action action, double time = 0) {
  Jobs().Post([owner, action = std::move(action), time] {
    if (time > 0) {
      Jobs().AddTimer(owner, time, std::nullopt, TimeBase::Scaled, action);
    } else if (owner.IsAlive()) {
      action();
    }
  });
}

}  // namespace solitaire::Loom
