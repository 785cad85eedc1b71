#include "foundation/prefs/Contains.h"
#include "progression/daily/PanelPopDailyChallenge.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

TEST(CalendarMonthTest, LaysOutMonthsOfEveryShape) {
  const struct {
    CalendarMonth month;
    int first_cell, last_cell, weeks;
  } cases[] = {{{2026, 2}, 0, 27, 4}, {{2026, 8}, 6, 36, 6}, {{2028, 2}, 2, 30, 5}};
  for (const auto& [month, first_cell, last_cell, weeks] : cases) {
    EXPECT_EQ(month.CellOf(1), first_cell);
    EXPECT_EQ(month.DayAt(last_cell), month.DayCount());
    EXPECT_EQ(month.WeekCount(), weeks);
  }
}

class CalendarTest : public GameTest {
 protected:
  CalendarTest() {
    Launch();
    Do("settle");
  }

  static DailyChallengeManager& calendar() { return DailyChallengeManager::Instance(); }

  static std::vector<int> FirstDays(CalendarMonth month, int count) {
    std::vector<int> dates;
    for (int day = 1; day <= count; ++day) dates.push_back(month.Day(day).DateNumber());
    return dates;
  }
};

TEST_F(CalendarTest, PagesFromTheMonthOfTheFirstLaunchToTheLastOfTheTable) {
  Do("open PanelPopDailyChallenge");
  Do("wait 1");
  Do("tap PanelPopDailyChallenge/BtnLeft");
  EXPECT_EQ(TextOf("TxtCurDate"), "2026-03");

  Do("tap PanelPopDailyChallenge/BtnRight");
  Do("tap PanelPopDailyChallenge/Cell0");  // April begins on a Wednesday
  EXPECT_EQ(calendar().CurSelectDayOfMonth, 1);
  Do("tap PanelPopDailyChallenge/Cell10");
  EXPECT_EQ(calendar().CurSelectDayOfMonth, 8);

  for (int page = 0; page < 60; ++page) Do("tap PanelPopDailyChallenge/BtnRight");
  EXPECT_EQ(TextOf("TxtCurDate"), "2030-12");
  for (int page = 0; page < 12; ++page) Do("tap PanelPopDailyChallenge/BtnLeft");
  EXPECT_EQ(TextOf("TxtCurDate"), "2029-12");
}

TEST_F(CalendarTest, TheTrophyGrowsWithTheDaysWon) {
  const std::pair<int, const char*> cases[] = {{9, "img_crown_big"},
                                               {10, "img_daily_challenge_cup_brass"},
                                               {20, "img_daily_challenge_cup_silvery_big"},
                                               {30, "img_daily_challenge_cup_silvery_big"},
                                               {31, "icon_cup_3_on"}};
  for (const auto& [days, picture] : cases) {
    Contains::DailyChanllengeCompleteDate.Set(FirstDays({2026, 3}, days));
    const Node panel = Panels().Open<PanelPopDailyChallenge>().node();
    EXPECT_EQ(panel.Find<Image>("ImageTrophysBig").GetSprite().Name(), picture) << days << " days";
  }
}

TEST_F(CalendarTest, CupsRunFromTheFirstYearWonAndDamagedEntriesEarnNone) {
  std::vector<int> won = FirstDays({2024, 2}, 29);
  std::ranges::copy(FirstDays({2025, 4}, 29), std::back_inserter(won));
  won.insert(won.end(), {20250401, 7, -3});
  Contains::DailyChanllengeCompleteDate.Set(won);

  const std::vector<AwardItemData> cups = calendar().GetChallengeAwardData();
  ASSERT_EQ(cups.size(), 36U);
  EXPECT_EQ(std::ranges::count(cups, false, &AwardItemData::isGrey), 1);
  EXPECT_FALSE(cups[1].isGrey);
  EXPECT_EQ(cups[1].title, "Feb");
}

}  // namespace
}  // namespace solitaire
