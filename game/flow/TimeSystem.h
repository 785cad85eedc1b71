// The game clock. It counts while the game is really being played: from the first touch on the table until the win,
// and never under a pop-up. It also drives what time costs: score, IQ and the idle countdown.
#pragma once

#include <cstdint>

#include "engine/core/Singleton.h"
#include "foundation/config/GEnum.h"

namespace solitaire {

struct GameTimeData {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

class TimeSystem final : public Singleton<TimeSystem> {
 public:
  // For a new game: back to zero and stopped. The idle and decay timers carry over.
  void InitData();
  // For every touch that acts on the table.
  void StartTime();

  GameTimeData GetTimeData() const;
  int GetTimeSecond() const;
  // Unscaled seconds until the clock next changes what it shows or costs: the next whole second, the idle countdown,
  // the score's or the IQ's decay. NEVER_DUE while it stands still.
  double SecondsToNeed() const;

  // Seconds since 1970 on the local clock.
  static std::int64_t GetTimeStamp();
  // Whether such a stamp lies in the current period. Weeks start on Monday.
  // A stamp of 0 or less lies in every period.
  static bool IsSameTimeZone(std::int64_t stamp, GEnum::BestRecordType period);

  double GameTime = 0;

 private:
  void OnSingletonInit() override;
  bool IsCounting() const;
  void Update();

  bool _isPause = true;
  double _undoTime = 0;     // since the last touch
  double _timeOutTime = 0;  // since the score last decayed
};

}  // namespace solitaire
