// The best score, moves and time of today, this week, this month, this year and all time, whatever the draw mode.
#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "foundation/config/GEnum.h"

namespace solitaire {

struct BestRecordInfoStruct {
  int Score = 0;
  int Time = 0;  // seconds
  int Moves = 0;
};

// Scores are better high, moves and times low; a record of 0 is none yet.
constexpr bool BeatsRecord(GEnum::BestRecordContent content, int value, int record) {
  return record == 0 || (content == GEnum::BestRecordContent::Score ? value > record : value < record);
}

class BestRecordManager final : public Singleton<BestRecordManager> {
 public:
  static constexpr int NO_PERIOD = -1;

  // Enters a won game.
  void BestRecord(const BestRecordInfoStruct& info);

  // Whether the last game entered set a record of the week or longer.
  bool IsBreakRecord() const;

  // Clears the periods that have passed. The first call ever takes the all-time records over from the statistics.
  static void CheckBestRecord();

  // 0 when there is no record.
  static int GetValue(GEnum::BestRecordType type, GEnum::BestRecordContent content);
  static void ResetData();
  static std::string KeyHandle(GEnum::BestRecordType type, GEnum::BestRecordContent content);

  // For each value, the longest period (a BestRecordType) whose record the last game entered has set.
  int RecrodScoreSymbol = NO_PERIOD;
  int RecordMovesSymbol = NO_PERIOD;
  int RecordTimeSymbol = NO_PERIOD;
};

}  // namespace solitaire
