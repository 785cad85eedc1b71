#include "engine/scene/Scene.h"
#include "foundation/config/GameConfig.h"
#include "progression/themes/PanelPopFrontDetail.h"
#include "tests/progression/themes/ThemeTest.h"

namespace solitaire {
namespace {

using testing::ElementsAre;

class ThemeShopTest : public ThemeTest {
 protected:
  void OpenDetail(int skin) {
    Panels().Open<PanelPopFrontDetail>({.FrontSkinId = skin});
    Do("wait 0.5");
  }
};

TEST_F(ThemeShopTest, ABoardABackAndACardAreBoughtUsedAndKept) {
  Do("pref CoinCount 2200");
  Open("PanelPopSkin");
  Do("tap PanelPopSkin/BoardsScroll/Cell5");
  EXPECT_EQ(Coins(), 1200);
  EXPECT_FALSE(Themes().IsGotBoardImg("bg_06"));
  CollectReward();
  EXPECT_EQ(TextOf("TextBottomCoin"), "Coins: 1200");
  Do("tap PanelPopSkin/BtnBacks");
  Do("tap PanelPopSkin/BacksScroll/Cell4");
  CollectReward();
  Do("tap PanelPopSkin/BtnFronts");
  Do("tap PanelPopSkin/FrontsScroll/Cell3/BtnBuy");
  CollectReward();

  Restart();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Themes().GetCurBoardImgName(), "bg_06");
  EXPECT_EQ(Themes().GetCurCardbackImgName(), "ic_card_back05");
  EXPECT_EQ(Themes().GetCurFrontImgId(), GOLDEN);
  EXPECT_EQ(Themes().GetInCollectFrontProgress(GOLDEN).size(), 1);

  Open("PanelPopSkin");
  Do("tap PanelPopSkin/BoardsScroll/Cell1");
  EXPECT_EQ(Themes().GetCurBoardImgName(), "bg_02");
  Do("tap PanelPopSkin/BoardsScroll/Cell4");
  EXPECT_EQ(Themes().GetCurBoardImgName(), "bg_06");
}

// Every picture of the page comes in with the sheet, the lower rows as the first: none is blank while it slides in.
TEST_F(ThemeShopTest, EveryRowOfThePageSlidesInWithItsPictures) {
  Do("open PanelPopSkin");
  Do("wait 0.05");
  int shown = 0;
  for (const Node& cell : ScrollView(Stage().Canvas().Find("PanelPopSkin/BoardsScroll")).Content().Children()) {
    const Node picture = cell.TryFind("ImgContent");
    if (!picture || !cell.IsShown()) continue;
    ++shown;
    EXPECT_TRUE(picture.IsShown()) << cell.Name();
    EXPECT_EQ(picture.Alpha(), 1) << cell.Name();
  }
  EXPECT_GE(shown, 9);
}

TEST_F(ThemeShopTest, TooFewCoinsLeadToTheCoinShop) {
  Do("pref CoinCount 999");
  Open("PanelPopSkin");
  Do("tap PanelPopSkin/BoardsScroll/Cell5");
  EXPECT_TRUE(Panels().IsOpen("PanelPopShop"));
  EXPECT_FALSE(Panels().IsOpen("PanelPopReward"));
  EXPECT_EQ(Coins(), 999);
}

TEST_F(ThemeShopTest, OnlyTheConfiguredTapsShowTheDeveloperButton) {
  struct Case {
    std::vector<int> code;
    std::vector<std::string> taps;
    std::size_t sent;
  };
  Listen({GEvent::SHOW_CHEAT_BUTTON});
  for (const auto& [code, taps, sent] : {Case{{}, {}, 0}, Case{{1, 3}, {"Boards"}, 0},
                                         Case{{1, 3}, {"Boards", "Fronts"}, 0}, Case{{1, 3}, {"Boards", "Backs"}, 1}}) {
    GameConfig::Instance().CheatCode = code;
    Open("PanelPopSkin");
    for (const std::string& tab : taps) Do("tap PanelPopSkin/Btn" + tab);
    Do("tap PanelPopSkin/BtnClose");
    Do("wait 1");
    EXPECT_EQ(heard.size(), sent) << testing::PrintToString(taps);
  }
}

TEST_F(ThemeShopTest, ClosingMarksEverythingSeen) {
  Themes().GotCardSkin("ic_card_back09");
  Themes().GotFrontSkin(STORYBOOK);
  Open("PanelPopSkin");
  const Node shop = Panels().Get("PanelPopSkin")->node();
  EXPECT_FALSE(shop.Find("BadgeBoards").IsShown());
  EXPECT_TRUE(shop.Find("BadgeFronts").IsShown());
  EXPECT_TRUE(shop.Find("BadgeBacks").IsShown());
  Do("tap PanelPopSkin/BtnClose");
  EXPECT_FALSE(Themes().GetIsHasFrontUnClick() || Themes().GetIsHasCardBackUnClick());
}

TEST_F(ThemeShopTest, TheDetailPanelSellsTheTappedCardOnce) {
  OpenDetail(ROSE);
  Do("tap PanelPopFrontDetail/BtnUse");
  EXPECT_EQ(Themes().GetCurFrontImgId(), 0);

  Do("tap PanelPopFrontDetail/Cell6");
  CollectReward();
  EXPECT_THAT(Themes().GetInCollectFrontProgress(ROSE), ElementsAre("2_Hearts"));
  EXPECT_EQ(TextOf("TextProgress"), "1/52");
  EXPECT_EQ(TextOf("BtnUse"), "In Use");
  Do("tap PanelPopFrontDetail/Cell6");
  EXPECT_EQ(Coins(), 330);

  // Only a skin's first card puts it in use.
  Themes().SetCurFrontImg(0);
  Do("tap PanelPopFrontDetail/Cell3");
  CollectReward();
  EXPECT_EQ(Themes().GetCurFrontImgId(), 0);
  Do("tap PanelPopFrontDetail/BtnUse");
  EXPECT_EQ(Themes().GetCurFrontImgId(), ROSE);
}

TEST_F(ThemeShopTest, ASkinOfALaterLevelCanBeNeitherBoughtNorUsed) {
  OpenDetail(STORYBOOK);
  EXPECT_EQ(TextOf("TextGotState"), "Unlocks at level 10");
  EXPECT_THROW(Do("tap PanelPopFrontDetail/BtnUse"), PilotError);
  Do("tap PanelPopFrontDetail/Cell0");
  EXPECT_FALSE(Panels().IsOpen("PanelPopReward"));
}

TEST_F(ThemeShopTest, TheDetailPanelGivesEveryFaceBack) {
  auto& pool = RecordPool<CardBaseData>::Instance();
  pool.Init(500, 500);
  OpenDetail(ROSE);
  Themes().GotCollectingFrontCard(ROSE, "A_Spade");
  Themes().GotCollectingFrontCard(ROSE, "2_Spade");
  EXPECT_EQ(pool.RestingCount(), 500 - 52);
  Do("tap PanelPopFrontDetail/BtnClose");
  Do("wait 1");
  EXPECT_EQ(pool.RestingCount(), 500);
}

TEST_F(ThemeShopTest, ThePackageGivesTheChosenThemeForAWholeVideo) {
  Themes().GotFrontSkin(GOLDEN);
  Themes().GotFrontSkin(ROSE);
  Themes().CheckLocalSkinData(19, 19);  // all but the last board and the last back
  Open("PanelPopSkinPackage");
  EXPECT_THROW(Do("tap PanelPopSkinPackage/Offer2"), PilotError);
  Do("tap PanelPopSkinPackage/Offer1");
  const std::string chosen = pilot().Reveal("PanelPopSkinPackage/Offer1").Find<Image>("ImageSkin").GetSprite().Name();
  Do("tap PanelPopSkinPackage/BtnRv");
  Do("wait 7");
  Do("wait 1");
  CollectReward();
  EXPECT_EQ(Themes().IsGotBoardImg("bg_24"), chosen == "bg_24");
  EXPECT_EQ(Themes().IsGotCardBackImg("ic_card_back24"), chosen != "bg_24");

  Themes().CheckLocalSkinData(20, 20);
  Open("PanelPopSkinPackage");
  EXPECT_THROW(Do("tap PanelPopSkinPackage/BtnRv"), PilotError);
}

}  // namespace
}  // namespace solitaire
