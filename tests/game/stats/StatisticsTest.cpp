/*
 * Records wins and then reads the stored preferences to see which counters, bests, averages and
 * rankings moved. Most wins go through the Win helper, which sets the shared game state before
 * calling Statistics; the ranking and best-record tests call their managers directly. The
 * best-record test also moves the wall clock, because records lapse with their day, week, month or
 * year.
 */
#include "game/stats/Statistics.h"

#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "game/flow/GStaticDefine.h"
#include "game/stats/BestRecordManager.h"
#include "game/stats/ScoreRankManager.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

using GEnum::GameMode;
using testing::ElementsAre;
using testing::SizeIs;
using Content = GEnum::BestRecordContent;

class StatisticsTest : public GameTest {
 protected:
  void SetUp() override { Launch(); }

  static void Win(const BestRecordInfoStruct& win, GameMode mode = GameMode::Easy, bool isVegas = false) {
    // RecordWin takes only the time as an argument. Score and moves are picked up from
    // GStaticDefine, so they must be set before the call.
    GStaticDefine::Instance().LevelTotalScore = win.Score;
    GStaticDefine::Instance().GameMoves = win.Moves;
    Statistics::RecordWin(mode, isVegas, win.Time);
  }

  // A key that was not stored reads as 0.
  static int Stored(std::string_view key) { return Contains::GetPlayerPrefsInt(key, 0); }
  static std::vector<std::string> TopTen() { return Contains::GetPlayerPrefsArrayString("PlayerCompleteLevelHistory"); }

  // From today's to the all-time record.
  static std::vector<int> Records(Content content) {
    std::vector<int> values;
    for (int period = 0; period < 5; ++period)
      values.push_back(BestRecordManager::GetValue(static_cast<GEnum::BestRecordType>(period), content));
    return values;
  }
};

TEST_F(StatisticsTest, KeepsBestsAndTheLastTenGamesOfEachDrawMode) {
  Win({.Score = 5000, .Time = 90, .Moves = 140}, GameMode::Hard);
  // From here on the wins count as helped by undo, so WITHOUTUNDOHARD stays at 1 from the first
  // win.
  GStaticDefine::Instance().IsUsedUndoInThisLevel = true;
  // Times run from 100 to 110 and moves from 130 down to 120. With the 90 from before that makes
  // twelve times, and the list keeps the last ten, 101 to 110.
  for (int game = 0; game < 11; ++game) Win({.Score = 4000, .Time = 100 + game, .Moves = 130 - game}, GameMode::Hard);

  EXPECT_EQ(Stored("CompleteLevelCountHARD"), 12);
  EXPECT_EQ(Stored("StataticsCompleteLevelCountHARD"), 12);
  EXPECT_EQ(Stored("WITHOUTUNDOHARD"), 1);
  EXPECT_EQ(Stored("HIGHESTSCOREHARD"), 5000);
  EXPECT_EQ(Stored("SHORTESTTIMEHARD"), 90);
  EXPECT_EQ(Stored("FEWESTMOVESHARD"), 120);
  EXPECT_EQ(Contains::GetPlayerPrefsString("AVERAGETIMEHARD"), "101|102|103|104|105|106|107|108|109|110");
  EXPECT_EQ(Stored("CompleteLevelCount"), 0);
}

TEST_F(StatisticsTest, VegasWinsAndWinsAfterAResetStayOffTheScreen) {
  Win({.Score = 5000, .Time = 90, .Moves = 140}, GameMode::Easy, true);
  EXPECT_EQ(Stored("CompleteLevelCount"), 1);
  EXPECT_EQ(Stored("HIGHESTSCORE"), 0);
  EXPECT_THAT(TopTen(), SizeIs(0));

  Win({.Score = 5000, .Time = 90, .Moves = 140});
  Statistics::Reset();
  // After the reset this win leaves CompleteLevelCount at 2 and the statistics at 0, but today's
  // count still reaches 3 and the top ten gains its second entry.
  Win({.Score = 6000, .Time = 80, .Moves = 130});
  EXPECT_EQ(Stored("CompleteLevelCount"), 2);
  EXPECT_EQ(Stored("StataticsCompleteLevelCount") + Stored("HIGHESTSCORE"), 0);
  EXPECT_EQ(Contains::WinGameCntToday.Get(), 3);
  EXPECT_THAT(TopTen(), SizeIs(2));
}

TEST_F(StatisticsTest, TheTopTenPutsANewScoreBehindItsEquals) {
  // Ten valid entries, out of order, around one unreadable one. The new 80 goes behind the old 80
  // and pushes out the 10. The new 20 would rank eleventh behind its equal, so it is not kept.
  Contains::SetPlayerPrefsString("PlayerCompleteLevelHistory",
                                 "10-1,90-1,80-1,junk,100-1,70-1,60-1,50-1,40-1,30-1,20-1");
  ScoreRankManager::CompareScore(80);
  ScoreRankManager::CompareScore(20);
  const std::string entered = "80-" + std::to_string(TimeTool::GetUtcSecond());
  EXPECT_THAT(TopTen(), ElementsAre("100-1", "90-1", "80-1", entered, "70-1", "60-1", "50-1", "40-1", "30-1", "20-1"));
}

TEST_F(StatisticsTest, BestRecordsLastAsLongAsTheirPeriods) {
  BestRecordManager& records = BestRecordManager::Instance();
  Clock().SetWallClock({2025, 12, 29, 9});  // a Monday
  records.BestRecord({.Score = 900, .Time = 100, .Moves = 100});
  EXPECT_EQ(Stored("BEST_RECORD_TIME_VALUE_Week"), 100);

  Clock().SetWallClock({2025, 12, 30, 9});
  // A new day but the same week, month and year: 800 is today's best only, and the other periods
  // keep 900.
  records.BestRecord({.Score = 800, .Time = 100, .Moves = 120});
  EXPECT_THAT(Records(Content::Score), ElementsAre(800, 900, 900, 900, 900));
  EXPECT_FALSE(records.IsBreakRecord()) << "only today's records fell";

  // The month and the year have changed but the week has not, so Moves keeps 100 for the week and
  // for all time and is 0 elsewhere.
  Clock().SetWallClock({2026, 1, 4, 23, 59});  // the same week's Sunday
  BestRecordManager::CheckBestRecord();
  EXPECT_THAT(Records(Content::Moves), ElementsAre(0, 100, 0, 0, 100));
  records.BestRecord({.Score = 700, .Time = 95, .Moves = 130});
  // The symbol is the index of the longest period whose record fell. 130 moves are a best for the
  // new year, 3, while 95 seconds beat the all-time 100, 4.
  EXPECT_EQ(records.RecordMovesSymbol, 3);
  EXPECT_EQ(records.RecordTimeSymbol, 4);

  // Monday starts a new week, so 600 leads the day and the week, while month and year keep 700. A
  // fallen week record does count as broken.
  Clock().SetWallClock({2026, 1, 5});
  records.BestRecord({.Score = 600, .Time = 200, .Moves = 200});
  EXPECT_THAT(Records(Content::Score), ElementsAre(600, 600, 700, 700, 900));
  EXPECT_TRUE(records.IsBreakRecord());
}

TEST_F(StatisticsTest, AllTimeRecordsAreSeededOnceFromBothDrawModes) {
  Contains::BEST_RECORD_VERSION_UPDATE_SYMBOL.Set(true);
  for (const auto& [key, value] :
       {std::pair{"FEWESTMOVESHARD", 90}, {"SHORTESTTIME", 70}, {"HIGHESTSCORE", 5}, {"HIGHESTSCOREHARD", 8}}) {
    Contains::SetPlayerPrefsInt(key, value);
  }
  BestRecordManager::CheckBestRecord();
  // A 9 would beat the seeded 8 if the second check seeded again.
  Contains::SetPlayerPrefsInt("HIGHESTSCORE", 9);
  BestRecordManager::CheckBestRecord();

  EXPECT_THAT(Records(Content::Moves), ElementsAre(0, 0, 0, 0, 90));
  EXPECT_EQ(Records(Content::Time).back(), 70);
  EXPECT_EQ(Records(Content::Score).back(), 8);
}

}  // namespace
}  // namespace solitaire
