// The game on clocks far ahead and far back: stamps keep 64 bits, and a clock before 1970 or before the first launch
// pays no gift for days that never were.
#include "engine/core/Text.h"
#include "foundation/prefs/Contains.h"
#include "game/stats/Statistics.h"
#include "progression/daily/DailyChallengeManager.h"
#include "progression/festival/FestivalChallengeManager.h"
#include "progression/rewards/PanelPopRewardCenter.h"
#include "progression/rewards/RewardCenterManager.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

struct ClockCase {
  const char* name;
  DateTime first_launch;
  const char* later;      // the clock of the next launch
  const char* calendar;   // the month that the daily calendar opens on
  int days_played;        // as the statistics tell them
  bool is_festival_open;  // the local server always runs one
  bool is_gift_offered;
};

class ClockTest : public GameTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, StampsCalendarGiftAndFestivalFollowTheClock) {
  const ClockCase& row = GetParam();
  options.now = row.first_launch;
  LaunchToTable();
  EXPECT_EQ(Contains::FirstLaunchTime.Get(), row.first_launch.UnixSeconds());

  Do(std::string("clock ") + row.later);
  Do("restart");
  Do("settle");
  Do("wait 2");
  EXPECT_EQ(Panels().IsOpen<PanelPopRewardCenter>(), row.is_gift_offered);
  EXPECT_EQ(RewardCenterManager::CanReward(), row.is_gift_offered);
  EXPECT_EQ(Statistics::DaysPlayedText(),
            Format("Playing Solitaire for {0} {1}", row.days_played, row.days_played == 1 ? "day" : "days"));
  EXPECT_EQ(FestivalChallengeManager::Instance().FestivalChallengeType() == FestivalChallengeManager::Type::Start,
            row.is_festival_open);

  if (row.is_gift_offered) Do("tap PanelPopRewardCenter/BtnClose");
  Do("open PanelPopDailyChallenge");
  EXPECT_EQ(DailyChallengeManager::Instance().GetBigCalendarDate(), row.calendar);
}

const ClockCase CLOCKS[] = {
    // name, first launch, next launch, calendar, days played, festival open, gift offered
    {"Today", {2026, 3, 10, 9}, "2026-03-12T09:00:00", "2026-03", 3, true, true},
    {"After2038", {2038, 2, 10, 9}, "2038-02-12T09:00:00", "2030-12", 3, true, true},
    {"After2106", {2106, 3, 1, 9}, "2106-03-05T09:00:00", "2030-12", 5, true, true},
    {"Before1970", {1969, 12, 30, 9}, "1969-12-31T09:00:00", "2020-01", 2, true, false},
    {"BackBeforeTheFirstLaunch", {2026, 3, 10, 9}, "2026-03-01T09:00:00", "2026-03", 1, true, false},
};

INSTANTIATE_TEST_SUITE_P(Clocks, ClockTest, testing::ValuesIn(CLOCKS),
                         [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solitaire
