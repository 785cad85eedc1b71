/*
 * Fills the preferences with chosen values, opens the statistics and score panels, and compares
 * the texts they show. It covers the figures for each draw mode, the reset with its confirmation,
 * the percentage format, the day count and the top ten. A panel is opened after its data is set,
 * so the texts are built from the new values.
 */
#include "foundation/config/Templates.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/prefs/Contains.h"
#include "tests/table/screens/ScreenTest.h"

namespace solitaire {
namespace {

class StatisticsScreenTest : public ScreenTest {
 protected:
  void SetUp() override { LaunchToTable(); }

  // Objects are found by name at run time, so these strings must match the panel's own spelling
  // letter for letter.
  static std::string Shown(const std::string& path) { return Object("PanelPopStatistics/" + path).GetText("text"); }
  static std::string Figure(const std::string& row) { return Shown("StatistiicsItem" + row + "/TextItemFiled"); }
};

TEST_F(StatisticsScreenTest, ShowsEachModeAndTheRecordsAndResetsThemOnlyOnYes) {
  // Only the last ten times count: 5 * 60 + 4 * 70 + 79 = 659, and a tenth of that, cut to 65
  // seconds, is 01:05. The score skips the two unreadable entries, and the sum of the others,
  // 4000000002, does not fit in 32 bits.
  for (const std::string pref :
       {"StartLevelCount 3", "StataticsCompleteLevelCount 1", "SHORTESTTIME 6000",
        "AVERAGETIME 999|999|60|60|60|60|60|70|70|70|70|79", "AVERAGESCORE 2000000000|oops||2000000002",
        "StartLevelCountHARD 2", "StataticsCompleteLevelCountHARD 1", "BEST_RECORD_TIME_VALUE_Week 65"}) {
    Do("pref " + pref);
  }
  Open("PanelPopStatistics");
  EXPECT_EQ(Figure("WinRate"), "33.33%");
  // 6000 seconds stay in minutes here, with no hours part.
  EXPECT_EQ(Figure("ShortestTime"), "100:00");
  EXPECT_EQ(Figure("AverageTime"), "01:05");
  EXPECT_EQ(Figure("AverageScore"), "2000000001");
  Tap("PanelPopStatistics/BtnThirdCards");
  EXPECT_EQ(Figure("WinRate"), "50%");
  EXPECT_EQ(Figure("AverageTime"), "00:00");

  Tap("PanelPopStatistics/BtnFirstCard");
  Tap("PanelPopStatistics/BtnReset");
  // Refusing must leave the week's record in place; only the Yes further down clears it.
  Tap("PanelPopConfirmation/BtnNo");
  EXPECT_EQ(Shown("StatistiicsBestItemWeek/Time"), "01:05");
  EXPECT_EQ(Shown("StatistiicsBestItemWeek/Moves"), "-");
  Tap("PanelPopStatistics/BtnReset");
  Tap("PanelPopConfirmation/BtnSure");
  EXPECT_EQ(Shown("StatistiicsBestItemWeek/Time"), "-");
  Tap("PanelPopStatistics/BtnSecondCards");
  EXPECT_EQ(Figure("WinRate"), "0%");
}

// A language writes a percentage one way: the statistics as the victory banner does.
TEST_F(StatisticsScreenTest, APercentageIsWrittenAsTheVictoryBannerWritesIt) {
  // One win in two starts is 50%, the same number that the banner's text is given below.
  Do("pref StartLevelCount 2");
  Do("pref StataticsCompleteLevelCount 1");
  for (int language = 0; language < LanguageTemplate::LANGUAGE_COUNT; ++language) {
    SCOPED_TRACE(language);
    Contains::LanguageUse.Set(language);
    LanguageManager::Instance().SwitchLanguage();
    Open("PanelPopStatistics");
    const std::string shown = Figure("WinRate");
    EXPECT_THAT(Localize(GLanguageKey::COMPLETE_PAGE_BEAT_OTHER_PERCENT_DES, 50), testing::HasSubstr(shown));
    Tap("PanelPopStatistics/BtnClose");
  }
}

TEST_F(StatisticsScreenTest, CountsWholeDaysSinceTheFirstLaunch) {
  // Only 26 hours and one midnight lie between the first two times, yet the count rises by two: it
  // goes by 24-hour spans from the first launch, not by calendar dates. A clock set back to
  // February still gives 1.
  for (const auto& [now, days] : {std::pair{"2026-03-11T08:00:00", "1 day"},
                                  {"2026-03-12T10:00:00", "3 days"},
                                  {"2026-02-01T09:00:00", "1 day"}}) {
    Do(std::string("clock ") + now);
    Open("PanelPopStatistics");
    // The leading space keeps 13 days from passing for 3 days.
    EXPECT_THAT(TextOf("TextDays"), testing::EndsWith(std::string(" ") + days));
    Tap("PanelPopStatistics/BtnClose");
  }
}

TEST_F(StatisticsScreenTest, TheTopTenIsInOrderAndLeavesOutDamagedEntries) {
  const std::string noon = std::to_string(DateTime{2026, 3, 8, 12}.UnixSeconds());
  // An entry is a score, a dash and a time in seconds. The word, the entry without a time and the
  // one with three parts are dropped, which leaves 7000 and 500.
  Do("pref PlayerCompleteLevelHistory 500-1,junk,900-,7000-" + noon + ",1-2-3");
  Open("PanelPopScore");
  EXPECT_EQ(TextOf("TextScore1"), "7000");
  EXPECT_EQ(TextOf("TextDate1"), "2026-03-08");
  EXPECT_EQ(TextOf("TextScore2"), "500");
  EXPECT_EQ(TextOf("TextScore3"), "-");
}

}  // namespace
}  // namespace solitaire
