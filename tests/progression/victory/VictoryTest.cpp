// From the last card of a game, through every panel of the win, to the next deal.
#include "engine/panels/PanelKit.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Clock.h"
#include "foundation/config/TemplateManager.h"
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

  // Presses on as a player would. Answers the panels seen.
  std::vector<std::string> PressOnUntil(const std::function<bool()>& is_there) {
    std::vector<std::string> seen;
    for (int step = 0; !is_there(); ++step) {
      const std::string top = TopPanel();
      if (step == 400) throw PilotError("stuck in " + top);
      if (top != "PanelGame" && (seen.empty() || seen.back() != top)) seen.push_back(top);
      if (top == "PanelPopLevelUp") Do("tap PanelPopLevelUp/BtnOk");
      if (top == "PanelPopReward" && IsShown(top, "BtnCollect")) Do("tap PanelPopReward/BtnCollect");
      Do("wait 0.1");
    }
    return seen;
  }

  // Up to and including the victory panel's button.
  std::vector<std::string> PassThePanels() {
    std::vector<std::string> seen = PressOnUntil([] { return IsShown("PanelPopComplete", "BtnNext"); });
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

  void LaunchAfterDays(int days) {
    Clock().SetWallClock(Clock().Now().AddDays(days));
    Do("restart");
  }

  void LaunchNextDay() {
    LaunchAfterDays(1);
    AwaitDeal();
  }

  int Coins() { return Do("state")["coins"]; }

  // Waits for an offer, takes it and goes on to the deal. Answers the coins gained.
  int Claim(const std::string& panel) {
    WaitFor(panel, "BtnClaim");
    Do("wait 1");
    const int before = Coins();
    Do("tap " + panel + "/BtnClaim");
    pilot().WaitUntil([&] { return !Panels().IsOpen(panel); }, 30);
    AwaitDeal();
    return Coins() - before;
  }
  int ClaimGift() { return Claim("PanelPopRewardCenter"); }

  void TapAndWait(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) {
      pilot().Tap(path);
      Do("wait 1");
    }
  }

  void Buy(const std::string& cell) {
    TapAndWait({"PanelPopSkin/" + cell, "PanelPopReward/BtnCollect"});
    Do("wait 1.5");
  }

  // The board on the screen, the back in use, and how many cards have a face of another skin than the default.
  static Json TableLooks() {
    const auto faces = ThemeManager::Instance().GetCardsData();
    return {Panels().Get("PanelGame")->node().Find<Image>("ImgBaseBg").GetSprite().Name(),
            ThemeManager::Instance().GetCurCardBackImg().Name(),
            std::ranges::count_if(faces, [](const auto& face) { return face->CardSkinId != 0; })};
  }

  // Answers the total experience.
  static int StandJustBelow(int level) {
    LevelUpManager& levels = LevelUpManager::Instance();
    levels.AddExp(TemplateManager::Instance().GetLevelupTemplate().Rows().at(level - 1).TotalExp - 1 - levels.TotalExp);
    return levels.TotalExp;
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

// Nothing is set up behind the player's back: every coin spent here has been earned by taps and wins.
TEST_F(VictoryTest, ANewPlayerPlaysForDaysAndKeepsAllThatItBrought) {
  Win();
  EXPECT_THAT(PassThePanels(), ElementsAre("PanelPopComboWin", "PanelPopAddExp", "PanelPopComplete"));
  EXPECT_EQ(ClaimGift(), 100);
  Win();
  EXPECT_THAT(PassThePanels(), ElementsAre("PanelPopAddExp", "PanelPopLevelUp", "PanelPopReward", "PanelPopComplete"));
  EXPECT_THAT(AwaitDeal(), ElementsAre());

  // The second day: today's challenge, then yesterday's.
  LaunchAfterDays(1);
  EXPECT_EQ(ClaimGift(), 150);
  OpenCalendar();
  Do("tap PanelPopDailyChallenge/BtnStartBase");
  AwaitDeal();
  const Json todays_deal = Do("state")["codes"];
  Win();
  PassThePanels();
  EXPECT_EQ(CrownOn(10), "") << "it has yet to fly there";
  Do("wait 5");
  EXPECT_EQ(CrownOn(10), "img_crown");
  Do("tap PanelPopDailyChallenge/BtnStartBase");
  AwaitDeal();
  EXPECT_NE(Do("state")["codes"], todays_deal);
  Win();
  PassThePanels();
  Do("wait 5");
  Do("tap PanelPopDailyChallenge/BtnClose");
  AwaitDeal();
  EXPECT_EQ(GameManager::Instance().GetGameType(), GEnum::GameType::Normal);

  // The third day keeps the streak and the fifth begins a new one. Both bring the bonus for the first win.
  for (const auto& [days, gift] : {std::pair(1, 200), {2, 100}}) {
    LaunchAfterDays(days);
    EXPECT_EQ(ClaimGift(), gift);
    Win();
    PassThePanels();
    const int bonus = 15 * GStaticDefine::Instance().LevelRewardCoin;
    EXPECT_EQ(Claim("PanelPopFirstComplete"), bonus);
  }

  const int earned = Coins();
  TapAndWait({"PanelGame/BtnMenu", "PanelPopMenu/BtnTheme"});
  Buy("BoardsScroll/Cell9");
  TapAndWait({"PanelPopSkin/BtnBacks"});
  Buy("BacksScroll/Cell4");
  TapAndWait({"PanelPopSkin/BtnFronts"});
  Buy("FrontsScroll/Cell3/BtnBuy");
  const Json looks = TableLooks();
  EXPECT_THAT(looks, ElementsAre("bg_10", "ic_card_back05", 1));

  const int experience = LevelUpManager::Instance().TotalExp;
  const int level = Do("state")["level"];
  Do("restart");
  AwaitDeal();
  EXPECT_EQ(TableLooks(), looks);
  EXPECT_EQ(Coins(), earned - 2200);
  EXPECT_EQ(LevelUpManager::Instance().TotalExp, experience);
  EXPECT_THAT(ThemeManager::Instance().GetAllGotBoardImg(), testing::IsSupersetOf({"bg_05", "bg_10"}));
  OpenCalendar();
  EXPECT_THAT((std::vector{CrownOn(8), CrownOn(9), CrownOn(10)}), ElementsAre("", "img_crown_normal", "img_crown"));
  EXPECT_EQ(TextOf("TextCrownDefault"), "2/31");
  TapAndWait({"PanelPopDailyChallenge/BtnClose", "PanelGame/BtnMenu", "PanelPopMenu/ImgLevelIconBg"});
  EXPECT_EQ(TextOf("TextLevelIndex"), std::to_string(level));
  TapAndWait({"PanelPopLevelCrown/BtnClose", "PanelPopMenu/BtnLevelTitle"});
  EXPECT_EQ(TextOf("TextLevelTitle"), "???");
}

TEST_F(VictoryTest, QuittingInAnyPanelGrantsTheExperienceAndTheLevelsRewardOnce) {
  // Each of these levels gives 200 coins.
  const std::pair<int, const char*> cases[] = {{3, "PanelPopComboWin"},
                                               {7, "PanelPopAddExp"},
                                               {9, "PanelPopLevelUp"},
                                               {11, "PanelPopReward"},
                                               {13, "PanelPopComplete"}};
  for (const auto& [level, panel] : cases) {
    SCOPED_TRACE(panel);
    const int experience = StandJustBelow(level);
    const int coins = Coins();
    GameManager::Instance().FastWining();
    PressOnUntil([name = panel] { return Panels().IsOpen(name); });
    Do("restart");
    AwaitDeal();
    EXPECT_EQ(LevelUpManager::Instance().TotalExp, experience + 520);
    EXPECT_EQ(Coins(), coins + 200);
  }
}

TEST_F(VictoryTest, ALevelNeverGivesTheThemeThatHasJustBeenPaidFor) {
  StandJustBelow(2);  // its reward is the first board not owned
  Do("pref CoinCount 1000");
  Do("open PanelPopSkin");
  TapAndWait({"PanelPopSkin/BoardsScroll/Cell4"});
  GameManager::Instance().FastWining();
  Do("wait 10");
  PassThePanels();
  EXPECT_THAT(ThemeManager::Instance().GetAllGotBoardImg(), ElementsAre("bg_05", "bg_06"));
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
  EXPECT_EQ(Claim("PanelPopFirstComplete"), 1845);

  EXPECT_FALSE(is_offered_after_a_win()) << "for the day's second win";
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
