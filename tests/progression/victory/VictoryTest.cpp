// From the last card of a game, through every panel of the win, to the next deal.
#include "engine/panels/PanelKit.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Clock.h"
#include "foundation/config/Templates.h"
#include "foundation/l10n/LanguageManager.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/GameManager.h"
#include "progression/daily/DailyChallengeManager.h"
#include "progression/levels/LevelUpManager.h"
#include "progression/themes/ThemeManager.h"
#include "tests/support/GameTest.h"
#include "tools/pilot/TablePilot.h"

namespace solitaire {
namespace {

using testing::ElementsAre;

class VictoryTest : public GameTest {
 protected:
  VictoryTest() {
    Launch();
    Do("settle");
  }

  void Win() { TablePilot(pilot()).Win(TablePilot::Finish::ByAutoCollection); }
  static std::string TopPanel() { return Panels().OpenPanels().back()->node().Name(); }
  static bool IsShown(const std::string& panel, const std::string& object) {
    return Panels().IsOpen(panel) && Panels().Get(panel)->node().Find(object).IsShown();
  }
  void WaitFor(const std::string& panel, const std::string& object) {
    pilot().WaitUntil([&] { return IsShown(panel, object); }, 40);
  }

  // Presses on as a player would, up to and including the victory panel's button. Answers the panels seen.
  std::vector<std::string> PassThePanels() {
    std::vector<std::string> seen;
    for (int step = 0; step < 400 && !IsShown("PanelPopComplete", "BtnNext"); ++step) {
      const std::string top = TopPanel();
      if (top != "PanelGame" && (seen.empty() || seen.back() != top)) seen.push_back(top);
      if (top == "PanelPopLevelUp") Do("tap PanelPopLevelUp/BtnOk");
      if (IsShown("PanelPopReward", "BtnCollect")) Do("tap PanelPopReward/BtnCollect");
      Do("wait 0.1");
    }
    Do("tap PanelPopComplete/BtnNext");
    return seen;
  }

  // Waits for the next deal, turning down what it offers. Answers those panels.
  std::vector<std::string> AwaitDeal() {
    std::vector<std::string> offers;
    for (Do("wait 4"); TopPanel() != "PanelGame"; Do("wait 2")) {
      offers.push_back(TopPanel());
      Do("tap " + TopPanel() + "/BtnClose");
      if (offers.size() > 5) break;
    }
    Do("settle");
    EXPECT_TRUE(GameManager::Instance().IsGameReady());
    return offers;
  }

  void LaunchNextDay() {
    Clock().SetWallClock(Clock().Now().AddDays(1));
    Do("restart");
    AwaitDeal();
  }

  static std::string CrownOn(int cell) {
    const Node calendar = Panels().Get("PanelPopDailyChallenge")->node();
    const auto crown = calendar.Find<Image>(Format("Cell{0}/ImageCrown", cell));
    return crown.IsShown() && crown.Alpha() == 1 ? crown.GetSprite().Name() : "";
  }

  void OpenCalendar() {
    Do("tap PanelGame/BtnMoreGame");
    Do("wait 1");
  }
};

TEST_F(VictoryTest, ANewPlayerWinsGameAfterGameAndKeepsWhatItBrought) {
  Win();
  EXPECT_THAT(PassThePanels(), ElementsAre("PanelPopComboWin", "PanelPopAddExp", "PanelPopComplete"));
  EXPECT_THAT(AwaitDeal(), ElementsAre("PanelPopRewardCenter"));

  Win();
  EXPECT_THAT(PassThePanels(), ElementsAre("PanelPopAddExp", "PanelPopLevelUp", "PanelPopReward", "PanelPopComplete"));
  EXPECT_THAT(AwaitDeal(), ElementsAre());

  const int experience = LevelUpManager::Instance().TotalExp;
  Do("restart");
  EXPECT_EQ(LevelUpManager::Instance().TotalExp, experience);
  EXPECT_EQ(LevelUpManager::Instance().CurLevelId, 2);
  EXPECT_THAT(ThemeManager::Instance().GetAllGotBoardImg(), ElementsAre("bg_05"));
}

TEST_F(VictoryTest, QuittingBeforeTheExperienceIsAddedKeepsItAndTheLevelsReward) {
  LevelUpManager::Instance().AddExp(500);
  GameManager::Instance().FastWining();
  WaitFor("PanelPopAddExp", "TextAddExp");
  Do("restart");
  Do("restart");
  EXPECT_EQ(LevelUpManager::Instance().TotalExp, 1020);
  EXPECT_THAT(ThemeManager::Instance().GetAllGotBoardImg(), ElementsAre("bg_05"));
}

TEST_F(VictoryTest, ANewBestRollsToItsLongestPeriodAndOtherResultsStandBesideTodaysBest) {
  GameManager::Instance().FastWining(100, 120, 5000);
  PassThePanels();
  LaunchNextDay();
  GameManager::Instance().FastWining(200, 150, 4000);
  PassThePanels();
  AwaitDeal();

  LevelUpManager::Instance().AddExp(200);  // so that the next win stays within its level
  GameManager::Instance().FastWining(90, 140, 3000);
  WaitFor("PanelPopComplete", "BtnNext");
  const Node panel = Panels().Get("PanelPopComplete")->node();
  const auto row_in_view = [&](const std::string& group) {
    for (const Node& row : panel.Find(group + "/Mover").Children()) {
      if (row.IsShown() && Distance(row.Position(), panel.Find(group).Position()) < 0.01) {
        return row.Find<Text>("DescribeTxt").Content() + " " + row.Find<Text>("ValueTxt").Content();
      }
    }
    return std::string();
  };
  EXPECT_EQ(row_in_view("TimeGroup"), "All-time best 01:30");
  EXPECT_EQ(row_in_view("MovesGroup"), "Today's best 140");
  EXPECT_EQ(row_in_view("ScoreGroup"), "");
  EXPECT_EQ(panel.Find<Text>("ScoreGroup/NormalStateRect/ValueTxt").Content(), "4000");
}

// They appear too late for the test that reads every panel.
TEST_F(VictoryTest, TheResultsFitInEveryLanguage) {
  for (int language = 0; language < LanguageTemplate::LANGUAGE_COUNT; ++language) {
    Do(Format("pref IsUsingLanguage {0}", language));
    LanguageManager::Instance().SwitchLanguage();
    GStaticDefine::Instance().LevelTotalScore = 23456 + language;  // always a new best, unlike the other two
    GStaticDefine::Instance().GameMoves = GStaticDefine::Instance().GameSpendTimes = 6000;
    Do("open PanelPopComplete");
    WaitFor("PanelPopComplete", "BtnNext");
    const Json texts = Do("texts")["texts"];
    for (const Json& text : texts) EXPECT_EQ(text["fits"], true) << text;
    Panels().Close(Panels().Get("PanelPopComplete"));
  }
}

TEST_F(VictoryTest, TheBonusIsOfferedForTheFirstWinOfALaterDayAndHoldsBackTheDeal) {
  const auto is_offered_after_a_win = [this] {
    GameManager::Instance().FastWining();
    PassThePanels();
    Do("wait 1");
    return Panels().IsOpen("PanelPopFirstComplete");
  };
  Do("pref CompleteLevelCount 10");
  EXPECT_FALSE(is_offered_after_a_win()) << "on the day of the first launch";

  LaunchNextDay();
  ASSERT_TRUE(is_offered_after_a_win());
  EXPECT_EQ(TextOf("TextTotalCoin"), "+1845");
  EXPECT_EQ(GameManager::Instance().GetGameState(), GEnum::GameState::Pause);
  const int coins = Do("state")["coins"];
  Do("tap PanelPopFirstComplete/BtnClaim");
  Do("wait 6");
  pilot().WaitUntil([] { return !Panels().IsOpen("PanelPopFirstComplete"); }, 20);
  EXPECT_EQ(Do("state")["coins"], coins + 1845);
  AwaitDeal();

  EXPECT_FALSE(is_offered_after_a_win()) << "for the day's second win";
}

TEST_F(VictoryTest, ADailyChallengeEarnsAGoldCrownOnTimeAndASilverOneLate) {
  OpenCalendar();
  Do("tap PanelPopDailyChallenge/BtnStartBase");
  AwaitDeal();
  const Json todays_deal = Do("state")["deal"];
  Win();
  PassThePanels();
  EXPECT_EQ(CrownOn(9), "") << "it has yet to fly there";
  Do("wait 5");
  EXPECT_EQ(CrownOn(9), "img_crown");

  Do("tap PanelPopDailyChallenge/BtnStartBase");  // yesterday has been selected
  AwaitDeal();
  EXPECT_NE(Do("state")["deal"], todays_deal);
  Win();
  PassThePanels();
  Do("wait 5");
  Do("tap PanelPopDailyChallenge/BtnClose");
  AwaitDeal();
  EXPECT_EQ(GameManager::Instance().GameType, GEnum::GameType::Normal);

  Do("restart");
  AwaitDeal();
  OpenCalendar();
  EXPECT_THAT((std::vector{CrownOn(7), CrownOn(8), CrownOn(9)}), ElementsAre("", "img_crown_normal", "img_crown"));
  EXPECT_EQ(TextOf("TextCrownDefault"), "2/31");
}

TEST_F(VictoryTest, BrowsingTheCalendarDuringADailyGameCostsNeitherCrownNorCup) {
  std::vector<int> other_days;
  for (int day = 1; day <= 31; ++day) {
    if (day != 10) other_days.push_back(20260300 + day);
  }
  Do("pref DailyChanllengeCompleteDate " + JoinText(other_days, ","));
  OpenCalendar();
  Do("tap PanelPopDailyChallenge/BtnStartBase");
  AwaitDeal();
  OpenCalendar();
  Do("tap PanelPopDailyChallenge/BtnRight");
  Do("tap PanelPopDailyChallenge/BtnClose");
  Do("wait 1");

  GameManager::Instance().FastWining();
  PassThePanels();
  Do("wait 5");
  EXPECT_EQ(TextOf("TxtCurDate"), "2026-03");
  EXPECT_EQ(CrownOn(9), "img_crown");
  EXPECT_EQ(Do("pref GetTrophyNum")["value"], 1);
}

}  // namespace
}  // namespace solitaire
