/*
 * Adds up frame time and skipped time; both also move the wall clock, which replaces the system's
 * once SetWallClock has run.
 */
#include "engine/time/Clock.h"

#include <cmath>
#include <ctime>

namespace solitaire {

std::int64_t EngineClock::UnixSeconds() const {
  return is_wall_clock_set_ ? static_cast<std::int64_t>(std::floor(wall_clock_.load())) : std::time(nullptr);
}

void EngineClock::SetWallClock(const DateTime& now) {
  wall_clock_ = static_cast<double>(now.UnixSeconds());
  // Set after the value, so a thread that sees the flag also reads the new time.
  is_wall_clock_set_ = true;
}

void EngineClock::Advance(double seconds) {
  unscaled_delta_ = seconds;
  scaled_delta_ = seconds * scale_;
  unscaled_ += unscaled_delta_;
  scaled_ += scaled_delta_;
  wall_clock_ += seconds;
}

void EngineClock::Skip(double seconds) {
  skipped_ += seconds;
  wall_clock_ += seconds;
}

}  // namespace solitaire
