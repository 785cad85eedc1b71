/*
 * Drives a launched game with text commands and checks what passing time does to the clock, the
 * score, the idle countdown, the automatic hint and the IQ meter. The wait and idle commands let
 * game time pass, and idle also reports how often the game woke. Waits add up within a test, so
 * changing one shifts the checks after it.
 */
#include "engine/panels/PanelKit.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/Helper.h"
#include "game/flow/IQManager.h"
#include "game/flow/TimeSystem.h"
#include "table/effects/HintCardsController.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

class ClockTest : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Do("settle");
  }

  int State(const char* field) { return Do("state")[field]; }
};

TEST_F(ClockTest, CountsFromTheFirstTouchAndNotUnderAPopUp) {
  Helper::AddScore(100);
  Do("wait 60");
  EXPECT_EQ(State("seconds"), 0);

  // The first touch starts the clock. Over the 35 seconds counted, the score drops from 100 to 94.
  Do("tap-stock");
  Do("wait 35.5");
  EXPECT_EQ(State("score"), 94);
  EXPECT_EQ(TextOf("ScoreValueTxt"), "94");
  EXPECT_EQ(TextOf("TimeValueTxt"), "00:35");

  Do("back");
  Do("wait 60");
  EXPECT_EQ(Do("state")["panels"], Json({"PanelGame", "PanelPopQuit"}));
  EXPECT_EQ(State("seconds"), 35);

  Do("tap PanelPopQuit/BtnClose");
  // 3723 is 3600 + 2 * 60 + 3, so the label gains an hours part. The short wait lets it be
  // redrawn.
  TimeSystem::Instance().GameTime = 3723;
  Do("wait 0.3");
  EXPECT_EQ(TextOf("TimeValueTxt"), "01:02:03");
}

TEST_F(ClockTest, AnIdleTableCountsDownToThePauseUnlessThePlayerGoesOn) {
  Do("tap-stock");
  Do("wait 40");
  // This touch starts the idle time over: 49.8 seconds later nothing has opened, though 89.8 have
  // passed since the first tap. The countdown appears at 50.
  Do("tap-stock");
  Do("wait 49.8");
  EXPECT_FALSE(Panels().IsPopOpen());
  Do("wait 0.3");
  EXPECT_EQ(TextOf("TextCountDown"), "3");
  Do("wait 4.2");
  EXPECT_EQ(TextOf("TextCountDown"), "1");
  Do("tap PanelPopCountDown/BtnContinue");
  Do("wait 2");
  EXPECT_FALSE(Panels().IsPopOpen());

  // With the 2 seconds above, 56 have passed since Continue, enough for the idle limit and the
  // countdown after it.
  Do("wait 54");
  Do("back");
  EXPECT_EQ(Do("state")["panels"], Json({"PanelGame", "PanelPopPause"}));
  Do("tap PanelPopPause/ImgSoundToggle");
  EXPECT_FALSE(Contains::IsSoundOn.Get());
  Do("tap PanelPopPause/BtnContinue");
  EXPECT_FALSE(Panels().IsPopOpen());
}

TEST_F(ClockTest, TimeCostsIQOnlyInIQMode) {
  Do("tap-stock");
  Do("wait 11");
  EXPECT_EQ(State("iq"), 100);

  Do("tap-stock");  // puts off the automatic hint, which costs a point
  Contains::IsIQMode.Set(true);
  IQManager::Instance().UpdateIQModeState();
  Do("wait 10.5");
  EXPECT_EQ(TextOf("TxtIQ"), "IQ:96");
}

TEST_F(ClockTest, IQKeepsWithinItsLimitsAndRestsOnceTheTableauIsOpen) {
  IQManager& meter = IQManager::Instance();
  // More changes than the meter has room for, so it stops at 75 and then at 180.
  for (int i = 0; i < 6; ++i) meter.ChangeScore(AddScoreType::FoundToTable);
  EXPECT_EQ(meter.IQScore(), 75);
  for (int i = 0; i < 22; ++i) meter.ChangeScore(AddScoreType::TableToFound);
  EXPECT_EQ(meter.IQScore(), 180);

  Do("start 0");
  EXPECT_EQ(meter.IQScore(), 100);
  Do("win auto");
  const int at_the_end = meter.IQScore();
  meter.ChangeScore(AddScoreType::UseHint);
  EXPECT_EQ(meter.IQScore(), at_the_end);
}

TEST_F(ClockTest, ATableThatSleepsBetweenItsChangesKeepsTime) {
  // With the automatic hint off, its timer adds no wake-ups to the counts below.
  Contains::IsAutoHint.Set(false);
  HintCardsController::Instance().ResetAutoHint();
  Helper::AddScore(100);
  const int untouched = Do("idle 60")["wakes"];
  EXPECT_LE(untouched, 62) << "an untouched table wakes for the festival's countdown alone, once a second";
  EXPECT_EQ(State("seconds"), 0);

  Do("tap-stock");
  Do("wait 1");  // the card turns
  const int counting = Do("idle 34.5")["wakes"];
  EXPECT_LE(counting, 2 * 35 + 2) << "the clock and the festival's countdown wake once a second each";
  EXPECT_EQ(State("seconds"), 35);
  EXPECT_EQ(State("score"), 94);
  EXPECT_EQ(TextOf("TimeValueTxt"), "00:35");
  // 1 + 34.5 + 14.3 makes 49.8 seconds since the touch, just short of the countdown at 50.
  Do("idle 14.3");
  EXPECT_FALSE(Panels().IsPopOpen());
  Do("idle 0.4");
  EXPECT_EQ(TextOf("TextCountDown"), "3");
  Do("tap PanelPopCountDown/BtnContinue");
  Do("idle 30");
  EXPECT_EQ(State("seconds"), 80) << "nothing counts under the countdown, and all counts after it";

  Contains::IsAutoHint.Set(true);
  Do("tap-stock");
  // The hint is due 20 seconds after the touch, so it is looked for at 19.8 and again at 20.2.
  Do("idle 19.8");
  EXPECT_FALSE(HintCardsController::Instance().node().IsShown());
  Do("idle 0.4");
  EXPECT_TRUE(HintCardsController::Instance().node().IsShown());
}

}  // namespace
}  // namespace solitaire
