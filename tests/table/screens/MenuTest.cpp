#include "game/flow/GameManager.h"
#include "tests/table/screens/ScreenTest.h"

namespace solitaire {
namespace {

class MenuTest : public ScreenTest {
 protected:
  void SetUp() override { LaunchToTable(); }

  void Choose(const std::string& button) {
    Tap("PanelGame/BtnMenu");
    Tap("PanelPopMenu/" + button);
    Do("settle");
  }
};

TEST_F(MenuTest, ReplayDealsTheSameCardsAndNewGameOthers) {
  const Json start = State();
  Do("tap-stock");
  Choose("BtnReplay");
  EXPECT_EQ(State()["piles"], start["piles"]);
  EXPECT_EQ(State()["panels"], Json({"PanelGame"}));
  Choose("BtnWiningDeal");
  EXPECT_NE(State()["codes"], start["codes"]);
}

TEST_F(MenuTest, AChallengeClosesTheMenuSurvivesAReplayAndEndsWithANewGame) {
  Choose("BtnDailyChallengeBg");
  Tap("PanelPopDailyChallenge/BtnStartBase");
  Do("settle");
  EXPECT_EQ(State()["panels"], Json({"PanelGame"}));
  Choose("BtnReplay");
  EXPECT_EQ(GameManager::Instance().GameType, GEnum::GameType::Daily);
  Choose("BtnWiningDeal");
  EXPECT_EQ(GameManager::Instance().GameType, GEnum::GameType::Normal);
}

TEST_F(MenuTest, TheThemeShopWaitsForAMagicMoveToEnd) {
  Do("tap PanelGame/BtnMagic");
  Tap("PanelGame/BtnMenu");
  ASSERT_TRUE(GameManager::Instance().IsUsingMagic);
  Tap("PanelPopMenu/BtnTheme");
  ASSERT_FALSE(Panels().IsOpen("PanelPopSkin"));

  pilot().WaitUntil([] { return !GameManager::Instance().IsUsingMagic; }, 10);
  Tap("PanelPopMenu/BtnTheme");
  EXPECT_TRUE(Panels().IsOpen("PanelPopSkin"));
}

TEST_F(MenuTest, OnlyATapOnTheBackgroundClosesItAndNothingCanBePressedOnTheWayOut) {
  const Json codes = State()["codes"];
  Tap("PanelGame/BtnMenu");
  Tap("PanelPopMenu/ImgLevelprocessBar");
  ASSERT_TRUE(Panels().IsOpen("PanelPopMenu"));
  pilot().Click({0, 2.7});
  pilot().Click(Object("PanelPopMenu/BtnWiningDeal").Position());
  Do("wait 0.3");
  EXPECT_FALSE(Panels().IsOpen("PanelPopMenu"));
  EXPECT_EQ(State()["codes"], codes);
}

}  // namespace
}  // namespace solitaire
