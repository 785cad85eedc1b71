#include <QQuickItem>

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

  // How strongly the object is drawn, with the fading of everything that holds it.
  static double Presence(const std::string& path) {
    double presence = 1;
    for (QQuickItem* item = Object(path).Item(); item; item = item->parentItem()) {
      presence *= item->opacity();
    }
    return presence;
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

// Each sheet that opens over another hides it, so that no header or edge of the one below sticks out.
TEST_F(MenuTest, ASheetOverASheetHidesItUntilItGoes) {
  Do("pref CoinCount 0");
  Tap("PanelGame/BtnMenu");
  Tap("PanelPopMenu/BtnTheme");
  EXPECT_EQ(Presence("PanelPopMenu/ImgHeaderBg"), 0);
  EXPECT_EQ(Presence("PanelPopSkin/ImgBaseUI"), 1);

  Tap("PanelPopSkin/BoardsScroll/Cell5");  // too dear: the shop comes on top
  ASSERT_TRUE(Panels().IsOpen("PanelPopShop"));
  EXPECT_EQ(Presence("PanelPopSkin/ImgBaseUI"), 0);
  EXPECT_EQ(Presence("PanelPopShop/ImgBaseUI"), 1);

  Tap("PanelPopShop/BtnClose");
  EXPECT_EQ(Presence("PanelPopSkin/ImgBaseUI"), 1);
  EXPECT_EQ(Presence("PanelPopMenu/ImgHeaderBg"), 0);
  Tap("PanelPopSkin/BtnClose");
  EXPECT_EQ(Presence("PanelPopMenu/ImgHeaderBg"), 1);
}

// It is read where it stands: a toast that slid while it faded would cross the picture below it half-read.
TEST_F(MenuTest, TheToastOfTooFewCoinsStaysInItsPlaceUntilItHasGone) {
  Do("pref CoinCount 0");
  Tap("PanelGame/BtnMenu");
  Tap("PanelPopMenu/BtnTheme");
  Do("tap PanelPopSkin/BoardsScroll/Cell5");
  const Node toast = Object("toastprefab/ImgToast");
  const Vec2 place = toast.Position();
  for (int tenth = 0; tenth < 19; ++tenth) {
    Do("wait 0.1");
    ASSERT_EQ(toast.Position(), place) << "after " << tenth + 1 << " tenths of a second";
  }
  EXPECT_LT(toast.Alpha(), 0.2);
  Do("wait 0.5");
  EXPECT_FALSE(Stage().Canvas().TryFind("toastprefab"));
}

}  // namespace
}  // namespace solitaire
