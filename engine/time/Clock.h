// Every kind of time that the game may read. Nothing else asks the operating system for it.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "engine/core/Owner.h"
#include "engine/time/DateTime.h"

namespace solitaire {

class EngineClock {
 public:
  static constexpr double FIXED_STEP = 0.02;

  // Seconds of frames since the launch, and of the current frame.
  double Time(TimeBase base = TimeBase::Scaled) const { return base == TimeBase::Scaled ? scaled_ : unscaled_; }
  double DeltaTime(TimeBase base = TimeBase::Scaled) const {
    return base == TimeBase::Scaled ? scaled_delta_ : unscaled_delta_;
  }
  // Seconds since the launch, those spent in the background included.
  double RealTime() const { return unscaled_ + skipped_; }

  double TimeScale() const { return scale_; }
  void SetTimeScale(double scale) { scale_ = scale; }

  DateTime Now() const { return DateTime::FromUnixSeconds(UnixSeconds()); }
  // Callable from any thread.
  std::int64_t UnixSeconds() const;

  // From now on the wall clock starts at `now` and moves only with Advance and Skip.
  void SetWallClock(const DateTime& now);
  void Advance(double seconds);
  // Time that passes without frames.
  void Skip(double seconds);

 private:
  double scale_ = 1;
  double scaled_ = 0;
  double scaled_delta_ = 0;
  double unscaled_ = 0;
  double unscaled_delta_ = 0;
  double skipped_ = 0;
  std::atomic<bool> is_wall_clock_set_ = false;
  std::atomic<double> wall_clock_ = 0;
};

EngineClock& Clock();

}  // namespace solitaire
