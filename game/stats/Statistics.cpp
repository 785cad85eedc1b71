/*
 * Books a game into the stored counters when it starts and when it is won, and wipes them on
 * request. RecordWin puts the time into GStaticDefine first, because the helpers read time, moves
 * and score from there. Reset leaves a flag in the same object, and RecordWin checks it so that a
 * game under way at the reset adds nothing to the cleared figures.
 */
#include "game/stats/Statistics.h"

#include <string>

#include "foundation/events/GEvent.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "game/flow/GStaticDefine.h"
#include "game/stats/BestRecordManager.h"
#include "game/stats/ScoreRankManager.h"

namespace solitaire::Statistics {
namespace {

using GEnum::BestRecordContent;
using GEnum::GameMode;

// Values are joined with a bar: 120 and then 95 are stored as 120|95. The first goes in without
// one, so that splitting the text yields no empty entry.
void AppendToHistory(const Contains::ModeHistoryProperty& history, int value, GameMode mode) {
  const bool isFirst = history.Get(mode).empty();
  history.Append((isFirst ? "" : "|") + std::to_string(value), mode);
}

void KeepBest(const Contains::ModeIntProperty& best, BestRecordContent content, int value, GameMode mode) {
  if (BeatsRecord(content, value, best.Get(mode))) best.Set(value, mode);
}

void RecordForStatisticsScreen(const GStaticDefine& game, GameMode mode) {
  Contains::StataticsCompleteLevelCount.Add(1, mode);
  AppendToHistory(Contains::AVERAGETIME, game.GameSpendTimes, mode);
  AppendToHistory(Contains::AVERAGESCORE, game.LevelTotalScore, mode);
  if (!game.IsUsedUndoInThisLevel) Contains::WITHOUTUNDO.Add(1, mode);
  KeepBest(Contains::FEWESTMOVES, BestRecordContent::Moves, game.GameMoves, mode);
  KeepBest(Contains::SHORTESTTIME, BestRecordContent::Time, game.GameSpendTimes, mode);
  KeepBest(Contains::HIGHESTSCORE, BestRecordContent::Score, game.LevelTotalScore, mode);
}

}  // namespace

void CountStartedGame(GameMode mode) { Contains::StartLevelCount.Add(1, mode); }

void RecordWin(GameMode mode, bool isVegas, int seconds) {
  GStaticDefine& game = GStaticDefine::Instance();
  game.GameSpendTimes = seconds;
  // After a Reset in mid-game the start of this game is no longer counted, so its win is left out
  // too. The event and today's count go ahead regardless.
  if (!game.IsResetStatisticsInThisLevel) Contains::CompleteLevelCount.Add(1, mode);
  Events().Send(GEvent::Complete_Game_Count_Change);
  Contains::WinGameCntToday.Set(Contains::WinGameCntToday.Get() + 1);
  if (isVegas) return;

  ScoreRankManager::CompareScore(game.LevelTotalScore);
  if (!game.IsResetStatisticsInThisLevel) RecordForStatisticsScreen(game, mode);
}

void Reset() {
  for (const GameMode mode : {GameMode::Easy, GameMode::Hard}) {
    // The braced list copies the properties, so this works only as long as Set writes to the
    // stored preference and not into the object.
    for (const Contains::ModeIntProperty& count :
         {Contains::StartLevelCount, Contains::StataticsCompleteLevelCount, Contains::FEWESTMOVES,
          Contains::SHORTESTTIME, Contains::WITHOUTUNDO, Contains::HIGHESTSCORE}) {
      count.Set(0, mode);
    }
    for (const Contains::ModeHistoryProperty& history : {Contains::AVERAGESCORE, Contains::AVERAGETIME}) {
      history.Set("", mode);
    }
  }
  BestRecordManager::ResetData();
  GStaticDefine::Instance().IsResetStatisticsInThisLevel = true;
}

std::string DaysPlayedText() {
  const DateTime first_launch = TimeTool::GetDatetimeFromUtcsecond(Contains::FirstLaunchTime.Get());
  const std::int64_t seconds = Clock().Now().LocalSeconds() - first_launch.LocalSeconds();
  // Counts full spans of 24 hours, not midnights: 2.5 days after the first launch gives 2 + 1 = 3.
  // A clock set back to before the launch is held at 0 and gives day 1.
  const std::int64_t days = std::max<std::int64_t>(0, seconds) / TimeTool::DAY_SECOND + 1;
  return Localize(GLanguageKey::ACHIEVE_CONTENT, days,
                  Localize(days > 1 ? GLanguageKey::ACHIEVE_DAYS : GLanguageKey::ACHIEVE_DAY));
}

}  // namespace solitaire::Statistics
