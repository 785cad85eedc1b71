/*
 * Keeps one stored best for each pairing of period and value. A won game first clears the periods
 * that have run out, then tries its score, moves and time against the records left, and notes in
 * the symbols how far each got, for IsBreakRecord. GetValue clears nothing, so CheckBestRecord has
 * to run before old records are shown.
 */
#include "game/stats/BestRecordManager.h"

#include <algorithm>

#include "foundation/prefs/Contains.h"
#include "game/flow/TimeSystem.h"

namespace solitaire {
namespace {

using Period = GEnum::BestRecordType;
using Content = GEnum::BestRecordContent;

// From the shortest to the longest: Enter relies on this order, since the last period beaten is
// its answer.
constexpr Period PERIODS[] = {Period::Today, Period::Week, Period::Month, Period::Year, Period::AllTime};
// Indexed by the period's enum value, and part of the stored keys: a changed name would lose the
// records kept under it.
constexpr std::string_view PERIOD_NAMES[] = {"Today", "Week", "Month", "Year", "AllTime"};

struct ContentKeys {
  Content content;
  Contains::IntFamily record;           // of each period
  Contains::ModeIntProperty statistic;  // the same best, for each draw mode
};
constexpr ContentKeys CONTENTS[] = {
    {Content::Score, Contains::BEST_RECORD_SCORE_VALUE, Contains::HIGHESTSCORE},
    {Content::Moves, Contains::BEST_RECORD_MOVES_VALUE, Contains::FEWESTMOVES},
    {Content::Time, Contains::BEST_RECORD_TIME_VALUE, Contains::SHORTESTTIME},
};

// In the order of Content.
const ContentKeys& KeysOf(Content content) { return CONTENTS[static_cast<int>(content)]; }

std::string PeriodEnd(Period period) { return std::string("_").append(PERIOD_NAMES[static_cast<int>(period)]); }

void SetValue(Period period, Content content, int value) { KeysOf(content).record.Set(PeriodEnd(period), value); }

void Clear(Period period) {
  for (const ContentKeys& keys : CONTENTS) SetValue(period, keys.content, 0);
}

void ClearPassedPeriods() {
  const std::int64_t stamp = Contains::BEST_RECORD_TIME_STAMP.Get();
  for (const Period period : PERIODS) {
    if (!TimeSystem::IsSameTimeZone(stamp, period)) Clear(period);
  }
}

// Answers the longest period whose record the value has become.
int Enter(Content content, int value) {
  int longest = BestRecordManager::NO_PERIOD;
  for (const Period period : PERIODS) {
    // A tie is no new record. With today empty, a week's best of 500 and a month's of 900, a score
    // of 600 enters the first two and the answer is Week.
    if (!BeatsRecord(content, value, BestRecordManager::GetValue(period, content))) continue;
    SetValue(period, content, value);
    longest = static_cast<int>(period);
  }
  return longest;
}

void SeedAllTimeRecords() {
  for (const ContentKeys& keys : CONTENTS) {
    int best = 0;
    for (const GEnum::GameMode mode : {GEnum::GameMode::Easy, GEnum::GameMode::Hard}) {
      const int value = keys.statistic.Get(mode);
      // A 0 stands for no win yet and would otherwise pass for the fewest moves.
      if (value > 0 && BeatsRecord(keys.content, value, best)) best = value;
    }
    SetValue(Period::AllTime, keys.content, best);
  }
}

}  // namespace

void BestRecordManager::BestRecord(const BestRecordInfoStruct& info) {
  ClearPassedPeriods();
  RecrodScoreSymbol = Enter(Content::Score, info.Score);
  RecordMovesSymbol = Enter(Content::Moves, info.Moves);
  RecordTimeSymbol = Enter(Content::Time, info.Time);
  // Stored last, because ClearPassedPeriods has to compare with the stamp of the game before.
  Contains::BEST_RECORD_TIME_STAMP.Set(TimeSystem::GetTimeStamp());
}

bool BestRecordManager::IsBreakRecord() const {
  // A best of today alone does not count, and NO_PERIOD, at -1, lies below them all.
  return std::max({RecrodScoreSymbol, RecordMovesSymbol, RecordTimeSymbol}) >= static_cast<int>(Period::Week);
}

void BestRecordManager::CheckBestRecord() {
  if (Contains::BEST_RECORD_VERSION_UPDATE_SYMBOL.Get()) {
    Contains::BEST_RECORD_VERSION_UPDATE_SYMBOL.Set(false);
    SeedAllTimeRecords();
  }
  ClearPassedPeriods();
}

int BestRecordManager::GetValue(Period type, Content content) { return KeysOf(content).record.Get(PeriodEnd(type)); }

void BestRecordManager::ResetData() { std::ranges::for_each(PERIODS, Clear); }

std::string BestRecordManager::KeyHandle(Period type, Content content) {
  return KeysOf(content).record.Key(PeriodEnd(type));
}

}  // namespace solitaire
