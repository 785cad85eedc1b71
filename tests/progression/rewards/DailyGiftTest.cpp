#include "engine/time/Clock.h"
#include "foundation/prefs/Contains.h"
#include "progression/rewards/PanelPopRewardCenter.h"
#include "progression/rewards/RewardCenterManager.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

class DailyGiftTest : public GameTest {
 protected:
  DailyGiftTest() { Launch(); }

  static bool IsOffered() { return Panels().IsOpen<PanelPopRewardCenter>(); }

  void LaunchAt(const std::string& day_and_time) {
    Do("clock 2026-03-" + day_and_time);
    Do("restart");
    Do("settle");
    Do("wait 1");
  }

  // Answers the coins gained.
  int Claim() {
    const int before = Contains::CoinCount.Get();
    Do("tap PanelPopRewardCenter/BtnClaim");
    Do("tap PanelPopRewardCenter/BtnClaim");
    Do("tap PanelPopRewardCenter/BtnClose");
    pilot().WaitUntil([] { return !IsOffered(); }, 10);
    return Contains::CoinCount.Get() - before;
  }
};

TEST_F(DailyGiftTest, TheStreakGrowsDayByDayAndAMissedDayBreaksIt) {
  LaunchAt("10T09:05:00");
  EXPECT_FALSE(IsOffered()) << "not on the first day, before a win";

  LaunchAt("11T23:50:00");
  EXPECT_EQ(Claim(), 100);
  LaunchAt("11T23:55:00");
  EXPECT_FALSE(IsOffered());

  LaunchAt("12T00:05:00");
  Do("tap PanelPopRewardCenter/BtnClose");
  LaunchAt("12T08:00:00");
  EXPECT_FALSE(IsOffered()) << "once a day, claimed or not";

  LaunchAt("13T20:00:00");
  EXPECT_EQ(Claim(), 200);
  LaunchAt("15T00:01:00");
  EXPECT_EQ(Claim(), 100);
  LaunchAt("14T12:00:00");
  EXPECT_FALSE(IsOffered()) << "the clock was set back";
}

TEST_F(DailyGiftTest, ALongStreakStaysOnTheLastDay) {
  std::vector<int> days;
  for (int day = 25; day < 34; ++day) {
    Clock().SetWallClock(DateTime{2026, 12, 1, 9}.AddDays(day));
    days.push_back(RewardCenterManager::Instance().CurRewardIndex());
  }
  EXPECT_THAT(days, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 6, 6));
}

TEST_F(DailyGiftTest, MidnightBringsTheNextGiftToAnOpenPanel) {
  LaunchAt("11T23:59:30");
  Do("wait 30");
  EXPECT_THAT(TextOf("TextCurTime"), testing::StartsWith("23:59:5"));
  EXPECT_EQ(Claim(), 150);
}

TEST_F(DailyGiftTest, QuittingRightAfterTheClaimKeepsTheCoins) {
  LaunchAt("11T09:00:00");
  const int before = Contains::CoinCount.Get();
  Do("tap PanelPopRewardCenter/BtnClaim");
  LaunchAt("11T09:01:00");
  EXPECT_EQ(Contains::CoinCount.Get(), before + 100);
  EXPECT_FALSE(RewardCenterManager::CanReward());
}

}  // namespace
}  // namespace solitaire
