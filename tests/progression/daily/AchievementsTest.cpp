#include "engine/scene/Scene.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

using testing::ElementsAre;
using AchievementsTest = GameTest;

TEST_F(AchievementsTest, ListsTheYearsNewestFirstAndTheBadgesInRows) {
  LaunchToTable();
  Do("pref DailyChanllengeCompleteDate 20240105,20260301");
  Do("pref GotFastivalChallengeAchieve 1_1,1_2,damaged,1_3,x_1,2_1");
  Do("open PanelPopAchieve");
  Do("wait 1");
  EXPECT_EQ(TextOf("TextDays"), "Playing Solitaire for 1 day");
  std::vector<std::string> years;
  for (const Node& year : Stage().Canvas().Find("ObjTrophyItemBg").Children()) {
    years.push_back(year.Find("TxtTitle").GetText("text"));
  }
  EXPECT_THAT(years, ElementsAre("2026", "2025", "2024"));

  Do("clock 2026-03-11T09:30:00");
  Do("open PanelPopAchieve");
  Do("wait 1");
  EXPECT_EQ(TextOf("TextDays"), "Playing Solitaire for 2 days");
  Do("tap PanelPopAchieve/BtnCollection");
  std::vector<int> rows;
  for (const Node& row : Stage().Canvas().Find("ObjChallengeItemBg").Children()) {
    if (row.IsShown()) rows.push_back(row.Find("ObjAwardItemBg").ChildCount());
  }
  EXPECT_THAT(rows, ElementsAre(3, 1));
}

}  // namespace
}  // namespace solitaire
