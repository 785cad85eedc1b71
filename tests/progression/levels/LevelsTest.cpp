/*
 * Checks how experience turns into levels, what a level gives, and what the progress bar and the
 * lists of badges and titles show. Each test starts in a launched, settled game and uses Reach to
 * put the player's total at an exact point. From there it asks the level manager directly or opens
 * a panel and reads its texts. Restarts in between show what has been saved and what a launch
 * itself hands out.
 */
#include <set>

#include "foundation/config/TemplateManager.h"
#include "foundation/prefs/Contains.h"
#include "progression/levels/PanelPopAddExp.h"
#include "progression/levels/PanelPopLevelUp.h"
#include "progression/themes/ThemeManager.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

using testing::ElementsAre;

constexpr int HIGHEST_LEVEL = 204;

class LevelsTest : public GameTest {
 protected:
  LevelsTest() {
    Launch();
    Do("settle");
  }

  static LevelUpManager& levels() { return LevelUpManager::Instance(); }
  // Level 1 is row 0. The row's TotalExp is the total at which that level begins.
  static int ExpOf(int level) { return TemplateManager::Instance().GetLevelupTemplate().Rows().at(level - 1).TotalExp; }
  // Adds only what is missing from the present total, so an extra of -1 stops one point short of
  // the level.
  static void Reach(int level, int extra = 0) { levels().AddExp(ExpOf(level) + extra - levels().TotalExp); }

  // The list's rows from the top, as far as they are built.
  std::vector<std::string> Rows(const std::string& panel, const std::string& text) {
    std::vector<std::string> rows;
    // The number of rows found so far is the next cell's number, so the first missing cell ends
    // the list.
    while (const Node row = Panels().Get(panel)->node().TryFind(Format("Cell{0}", rows.size()))) {
      rows.push_back(row.Find<Text>(text).Content());
    }
    return rows;
  }
};

TEST_F(LevelsTest, ALevelBeginsExactlyAtItsThresholdAndIsReportedOnce) {
  for (const int level : {2, 3, HIGHEST_LEVEL}) {
    Reach(level, -1);
    EXPECT_EQ(levels().CurLevelId, level - 1);
    EXPECT_TRUE(levels().AddExp(1));
    EXPECT_FALSE(levels().AddExp(0));
    EXPECT_EQ(levels().CurLevelId, level);
  }
  // Adding this to a total above zero goes past what an int can hold. At the top it must neither
  // report a level nor spoil the saved one.
  EXPECT_FALSE(levels().AddExp(std::numeric_limits<int>::max()));
  Do("restart");
  EXPECT_EQ(levels().CurLevelId, HIGHEST_LEVEL);
}

TEST_F(LevelsTest, ALaunchGrantsTheSkinsOfLevelsPassedAndAnOwnedSkinIsPaidInCoins) {
  Reach(10);
  EXPECT_EQ(levels().GetRewardInfo().RewardType, ItemType::CardFrontComplete);
  // The same level is asked twice. Once the launch has granted front 2, its reward becomes 600
  // coins.
  Do("restart");
  EXPECT_TRUE(ThemeManager::Instance().IsGotFrontImg(2));
  EXPECT_FALSE(ThemeManager::Instance().IsGotFrontImg(3));
  EXPECT_EQ(levels().GetRewardInfo().RewardType, ItemType::Coin);
  EXPECT_EQ(levels().GetRewardInfo().RewardParam, "600");
}

TEST_F(LevelsTest, RandomRewardsBeginWithTheFavouritesAndNeverRepeatATheme) {
  Reach(2);
  ThemeManager& themes = ThemeManager::Instance();
  // Counted before the draws, since each theme granted below leaves these lists.
  const std::size_t prizes = themes.GetAllUnGainBoardByRaffle().size() + themes.GetAllUnGainCardByRaffle().size();
  std::vector<std::string> won;
  std::set<std::string> others;
  for (int draw = 0; draw < 1000; ++draw) {
    const LevelUpData reward = levels().GetRewardInfo();
    const RewardData bundle = reward.Bundle();
    if (bundle.RewardItems.at(0).IsConsumable()) {
      others.insert(reward.RewardDes);
    } else {
      won.push_back(reward.RewardParam);
      // Granting takes the theme out of the pool. After 1,000 draws the number won must equal the
      // number there were, so none came twice.
      OwedReward(bundle).Grant();
    }
  }
  ASSERT_EQ(won.size(), prizes);
  EXPECT_THAT(std::vector(won.begin(), won.begin() + 3), ElementsAre("bg_05", "bg_06", "bg_13"));
  EXPECT_THAT(others, ElementsAre("Coins600", "Magic1"));
}

TEST_F(LevelsTest, TheBarFillsCrossesALevelAndStaysFullAtTheHighest) {
  // Each bar is held plus gain, less the level's span once it is full: 385 + 200 reaches 585 and
  // starts level 2 at 0, and 500 + 240 - 590 leaves 150 in level 3. After a crossing the second
  // label shows the level.
  const struct {
    int level, held, gain;
    const char* bar;
    const char* shown_level;
    double extra_seconds = 0;
  } cases[] = {{1, 100, 0, "100/585", "TextLevelOne"},
               {1, 100, 200, "300/585", "TextLevelOne"},
               {1, 385, 200, "0/590", "TextLevelTwo"},
               {2, 500, 240, "150/595", "TextLevelTwo"},
               {HIGHEST_LEVEL - 1, 8559, 200, "8600/8600", "TextLevelTwo", 1},
               {HIGHEST_LEVEL, 0, 580, "8600/8600", "TextLevelOne"}};
  for (const auto& [level, held, gain, bar, shown_level, extra_seconds] : cases) {
    SCOPED_TRACE(bar);
    Reach(level, held);
    const Node panel = Panels().Open<PanelPopAddExp>({.AddExp = gain}).node();
    pilot().Wait(3.15 + extra_seconds);
    EXPECT_EQ(TextOf("TextExpPro"), bar);
    EXPECT_EQ(panel.Find(shown_level).Alpha(), 1);
    EXPECT_NEAR(panel.Find(shown_level).Position().x, panel.Find("ImageLvelUpTwo").Position().x, 1e-3)
        << "the level stands off the badge's middle";
    // The panel closes by itself shortly after the bar has stopped.
    Do("wait 0.6");
    EXPECT_FALSE(Panels().IsOpen<PanelPopAddExp>());
  }
}

TEST_F(LevelsTest, TheRewardArrivesOnceWheneverThePlayerQuits) {
  // Before OK, in the reward pop-up, and after it. Each of these levels gives 200 coins.
  for (const auto& [level, seconds_after_ok] : {std::pair(3, -1.0), {7, 0.2}, {9, 5.0}}) {
    const int coins = Contains::CoinCount.Get();
    Reach(level);
    Do("open PanelPopLevelUp");
    Do("wait 1");
    EXPECT_EQ(Contains::CoinCount.Get(), coins);
    if (seconds_after_ok >= 0) {
      Do("tap PanelPopLevelUp/BtnOk");
      pilot().Wait(seconds_after_ok);
    }
    Do("restart");
    Do("settle");
    // An exact sum catches both a lost reward and one paid twice, by the button and again by the
    // launch.
    EXPECT_EQ(Contains::CoinCount.Get(), coins + 200) << "level " << level;
  }
}

TEST_F(LevelsTest, TheListsRunFromTheNewestAndHideTheNextTitle) {
  Reach(4);
  Do("open PanelPopLevelCrown");
  EXPECT_THAT(Rows("PanelPopLevelCrown", "TextLevelTitle"), ElementsAre("Badge 4", "Badge 3", "Badge 2", "Badge 1"));
  Do("open PanelPopLevelTitle");
  // Level 4 has earned the titles of levels 1 and 3. The next, at level 5, is listed with its name
  // hidden.
  EXPECT_THAT(Rows("PanelPopLevelTitle", "TextLevelTitle"), ElementsAre("???", "Novice", "Beginner"));
  EXPECT_THAT(Rows("PanelPopLevelTitle", "TextLevelIndex"), ElementsAre("LV 5", "LV 3", "LV 1"));

  Reach(HIGHEST_LEVEL);
  Do("open PanelPopLevelTitle");
  EXPECT_EQ(Rows("PanelPopLevelTitle", "TextLevelTitle").at(0), "Card God");
}

}  // namespace
}  // namespace solitaire
