#include <QColor>
#include <QQuickItem>
#include <QRectF>
#include <algorithm>
#include <cmath>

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
  EXPECT_EQ(GameManager::Instance().GetGameType(), GEnum::GameType::Daily);
  Choose("BtnWiningDeal");
  EXPECT_EQ(GameManager::Instance().GetGameType(), GEnum::GameType::Normal);
}

TEST_F(MenuTest, TheThemeShopWaitsForAMagicMoveToEnd) {
  Do("tap PanelGame/BtnMagic");
  Tap("PanelGame/BtnMenu");
  ASSERT_TRUE(GameManager::Instance().IsUsingMagic());
  Tap("PanelPopMenu/BtnTheme");
  ASSERT_FALSE(Panels().IsOpen("PanelPopSkin"));

  pilot().WaitUntil([] { return !GameManager::Instance().IsUsingMagic(); }, 10);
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

// A reading of the strip, caption and value, is either hidden by the level card or clear of it: the card never
// leaves a caption standing above its edge with its value gone.
TEST_F(MenuTest, TheLevelCardHidesTheReadingsOfTheStripWhole) {
  Tap("PanelGame/BtnMenu");
  const auto on_screen = [](const std::string& path) {
    QQuickItem* item = Object(path).Item();
    return item->mapRectToScene(item->boundingRect());
  };
  const QRectF card = on_screen("PanelPopMenu/ImgHeaderBg");
  for (const std::string reading : {"Score", "Moves", "Time"}) {
    const QRectF whole = on_screen("PanelGame/" + reading + "Txt") | on_screen("PanelGame/" + reading + "ValueTxt");
    EXPECT_TRUE(!whole.intersects(card) || card.contains(whole)) << reading << " peeks out at " << whole.top();
  }
}

TEST_F(MenuTest, TheDailyChallengeHidesTheMenuAsTheOtherSheetsDo) {
  Tap("PanelGame/BtnMenu");
  Tap("PanelPopMenu/BtnDailyChallengeBg");
  ASSERT_TRUE(Panels().IsOpen("PanelPopDailyChallenge"));
  for (const char* part : {"PanelPopMenu/ImgHeaderBg", "PanelPopMenu/ImgBottomHolder"})
    EXPECT_EQ(Presence(part), 0) << part;
  EXPECT_EQ(Presence("PanelPopDailyChallenge/Content"), 1);

  Tap("PanelPopDailyChallenge/BtnClose");
  EXPECT_EQ(Presence("PanelPopMenu/ImgHeaderBg"), 1);
}

// Until it starts to fade, the toast reads the same over a picture as over paper: its pill lets nothing through, and
// its text stands out from it by at least 4.5 to 1.
TEST_F(MenuTest, TheToastOfTooFewCoinsReadsOverWhateverLiesBelowIt) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
  };
  Do("pref CoinCount 0");
  Tap("PanelGame/BtnMenu");
  Tap("PanelPopMenu/BtnTheme");
  Do("tap PanelPopSkin/BoardsScroll/Cell5");
  Do("wait 0.5");
  const Node toast = Object("toastprefab/ImgToast");
  const auto pill = toast.Item()->property("color").value<QColor>();
  const auto text = Object("toastprefab/TextMessage").Item()->property("color").value<QColor>();
  EXPECT_EQ(Presence("toastprefab/ImgToast"), 1);
  EXPECT_EQ(pill.alphaF(), 1);
  const auto [dark, light] = std::minmax({luminance(pill), luminance(text)});
  EXPECT_GE((light + 0.05) / (dark + 0.05), 4.5);
}

}  // namespace
}  // namespace solitaire
