#include "tests/progression/themes/ThemeTest.h"

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ThemeCatalogueTest : public ThemeTest {
 protected:
  // The three boards that follow the four default ones in the shop.
  static std::vector<std::string> BoardsAfterTheDefaults() {
    Themes().SetPage(ThemePage::Boards);
    std::vector<std::string> names;
    for (const int index : {4, 5, 6}) names.push_back(Themes().GetShowItemDataByShowIndex(index)->SkinName);
    return names;
  }

  static std::vector<std::string> CardsShownIn(int skin) {
    std::vector<std::string> cards;
    for (const auto& face : Themes().GetCardsData()) {
      if (face->CardSkinId == skin) cards.push_back(ThemeManager::GetCardFrontCardUID(*face));
    }
    return cards;
  }
};

TEST_F(ThemeCatalogueTest, OwnedBoardsComeFirstAndAreNewUntilSeen) {
  Listen({GEvent::Theme_Update_Info});
  EXPECT_TRUE(Themes().GotBoardSkin("bg_09"));
  EXPECT_TRUE(Themes().GotBoardSkin("bg_07"));
  EXPECT_FALSE(Themes().GotBoardSkin("bg_09"));
  EXPECT_EQ(heard.size(), 2);
  EXPECT_EQ(Do("pref PaidBoardImgName")["value"], "bg_09|bg_07");
  EXPECT_THAT(BoardsAfterTheDefaults(), ElementsAre("bg_09", "bg_07", "bg_05"));
  EXPECT_TRUE(Themes().GetShowItemDataByShowIndex(4)->IsNew);
  EXPECT_THAT(Themes().GetAllUnGainBoardByRaffle(), testing::SizeIs(18));

  Themes().SetAllThemeSkinClicked();
  EXPECT_EQ(heard.size(), 4);
  Restart();
  EXPECT_THAT(BoardsAfterTheDefaults(), ElementsAre("bg_07", "bg_09", "bg_05"));
  EXPECT_FALSE(Themes().GetIsHasBoardUnClick());
}

TEST_F(ThemeCatalogueTest, AnOldInstallKeepsAsManyThemesAsItHadOnce) {
  Do("pref InstallVersion 1.7.1");
  Do("pref PaidBoardImgName old_a|old_b");
  Do("pref PaidCardImgName old_c");
  Do("pref CurBoardImgName old_a");
  Restart();
  EXPECT_THAT(Themes().GetAllGotBoardImg(), ElementsAre("bg_05", "bg_06"));
  EXPECT_THAT(Themes().GetAllGotCardBackImgs(), ElementsAre("ic_card_back05"));
  EXPECT_EQ(Themes().GetCurBoardImgName(), "bg_01");
  EXPECT_FALSE(Themes().GetIsHasBoardUnClick());

  Themes().GotBoardSkin("bg_20");
  Restart();
  EXPECT_TRUE(Themes().IsGotBoardImg("bg_20"));
}

TEST_F(ThemeCatalogueTest, UnknownStoredThemesShowTheDefaults) {
  Do("pref CurFrontImgId 77");
  Do("pref CurBoardImgName gone");
  Do("pref CurCardImgName gone");
  Restart();
  EXPECT_EQ(CardsShownIn(0).size(), 52);
  EXPECT_EQ(Themes().GetCurBoardImg().Name(), "bg_01");
  EXPECT_EQ(Themes().GetCurCardBackImg().Name(), "ic_card_back01");
  EXPECT_EQ(Themes().GetCurBgParticleName(), "null");
}

TEST_F(ThemeCatalogueTest, ASkinIsCollectedCardByCard) {
  Themes().SetCurFrontImg(ROSE);
  std::vector<std::string> on_the_table;
  Owner table;
  Events().On(table, GEvent::Update_Theme_CardFront, [&] { on_the_table = CardsShownIn(ROSE); });
  EXPECT_EQ(Themes().GotCollectingFrontCard(ROSE, "10_Clubs"), "10_Clubs");
  EXPECT_THAT(on_the_table, ElementsAre("10_Clubs"));
  EXPECT_EQ(Themes().GotCollectingFrontCard(ROSE, "10_Clubs"), std::nullopt);

  for (int collected = 1; collected < 52; ++collected) {
    ASSERT_FALSE(Themes().IsGotFrontImg(ROSE));
    ASSERT_TRUE(Themes().GotCollectingFrontCard(ROSE, Themes().GetRandomCollectingFrontCard(ROSE)));
  }
  EXPECT_TRUE(Themes().IsGotFrontImg(ROSE));
  EXPECT_THAT(Themes().GetInCollectFrontProgress(ROSE), IsEmpty());
  EXPECT_EQ(on_the_table.size(), 52);
  EXPECT_TRUE(Themes().GetIsHasFrontUnClick());
}

TEST_F(ThemeCatalogueTest, FacesAreComposedFromTheSkinsPictures) {
  const auto ten = Themes().GetSpecificCardBaseData(3, "10_Clubs");
  EXPECT_EQ(ThemeManager::GetCardFrontUUID(*ten), 336);
  EXPECT_EQ(ten->SpriteCardValue.Name(), "img_card04_number_10");
  EXPECT_EQ(ten->SpriteCardDown.Name(), "img_card04_mainpattern_clubs");
  const auto queen = Themes().GetSpecificCardBaseData(0, "Q_Diamonds");
  EXPECT_EQ(queen->SpriteCardDown.Name(), "img_card01_mainpattern_diamonds_12");
  EXPECT_EQ(queen->ColorCardValue, Color::Rgb(0xC8202F));
  for (const char* text : {"", "5Hearts", "1_Hearts", "5_Spades"}) {
    EXPECT_THROW(Themes().GetSpecificCardBaseData(0, text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace solitaire
