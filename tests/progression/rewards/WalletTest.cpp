#include <QImage>
#include <QQuickWindow>
#include <climits>
#include <set>

#include "engine/native/SystemShell.h"
#include "engine/scene/Scene.h"
#include "foundation/config/Templates.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/wallet/OwedReward.h"
#include "tests/progression/themes/ThemeTest.h"

namespace solitaire {
namespace {

using WalletTest = ThemeTest;

RewardItem CoinsItem(int count) { return RewardItem::Counted(ItemType::Coin, count); }

TEST_F(WalletTest, BalancesNeitherGoShortNorWrap) {
  Listen({GEvent::Item_Info_Update});
  EXPECT_FALSE(ItemTool::UseItemCount(ItemType::Coin, 481));
  EXPECT_FALSE(ItemTool::UseItemCount(ItemType::BG, 0));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(ItemTool::UseItemCount(ItemType::Coin, 480));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(heard.size(), 1);

  Contains::CoinCount.Set(INT_MAX - 5);
  ItemTool::GetConsumableItem(ItemType::Coin, 300);
  Do("wait 3");
  EXPECT_EQ(Coins(), INT_MAX);
}

// A board, a back, a card and a whole skin each show their own name under their picture, in every language.
TEST_F(WalletTest, TheRewardPopUpNamesEachThemeItWins) {
  RewardData bundle;
  bundle.RewardItems = {{ItemType::BG, "bg_05"},
                        {ItemType::CardBack, "ic_card_back06"},
                        {ItemType::CardFront, "1|A_Hearts"},
                        {ItemType::CardFrontComplete, "8"}};
  for (int language = 0; language < LanguageTemplate::LANGUAGE_COUNT; ++language) {
    SCOPED_TRACE(language);
    Contains::LanguageUse.Set(language);
    LanguageManager::Instance().SwitchLanguage();
    const std::set<std::string> kinds = {Localize(GLanguageKey::REWARD_TYPE_NAME_BACKGROUND),
                                         Localize(GLanguageKey::REWARD_TYPE_NAME_CARD_BACK),
                                         Localize(GLanguageKey::REWARD_TYPE_NAME_CARD_FRONT)};
    ItemTool::GetItem(bundle);
    Do("wait 0.5");
    std::vector<std::string> captions;
    for (const Json& shown : ShownTexts(Panels().Get("PanelPopReward")->node())) {
      if (shown["name"] == "TextDes") captions.push_back(shown["text"]);
    }
    ASSERT_EQ(captions.size(), 4);
    const std::string expected[] = {
        Localize(GLanguageKey::THEME_NAME_BG_05), Localize(GLanguageKey::THEME_NAME_IC_CARD_BACK06),
        Localize(GLanguageKey::THEME_CARD_FRONT_NAME_GOLDEN), Localize(GLanguageKey::THEME_CARD_FRONT_NAME_ROSE)};
    EXPECT_THAT(captions, testing::ElementsAreArray(expected));
    for (const std::string& caption : captions) {
      EXPECT_FALSE(kinds.contains(caption)) << caption;
      EXPECT_FALSE(caption.starts_with("THEME_")) << caption;
    }
    Do("tap PanelPopReward/BtnCollect");
    Do("wait 2.5");
    ASSERT_FALSE(Panels().IsOpen("PanelPopReward"));
  }
}

TEST_F(WalletTest, CoinsAndMagicAreCollectedWithoutATap) {
  int completions = 0;
  ItemTool::GetConsumableItems(ItemType::Coin, 30, ItemType::Magic, 1, true, [&] { ++completions; });
  Do("wait 1.6");
  EXPECT_EQ(Coins(), 480);
  EXPECT_EQ(Magic(), 2);
  Do("wait 0.7");
  EXPECT_EQ(Coins(), 510);
  EXPECT_EQ(TextOf("TextCoin"), "510");
  EXPECT_EQ(TextOf("TextMagic"), "3");
  EXPECT_EQ(completions, 0);
  Do("wait 0.4");
  EXPECT_FALSE(Panels().IsOpen("PanelPopReward"));
  EXPECT_EQ(completions, 1);
}

// From the tap that pays out until the pop-up has gone, every frame shows something moving where the prize stands:
// a dark, still stage, with no more than a sparkle at a counter, reads as a game that has hung.
TEST_F(WalletTest, FromTheTapUntilThePopUpHasGoneEveryFrameMoves) {
  const auto below_the_counters = [] {
    const QImage window = Stage().Window().grabWindow();
    const int top = window.height() / 6;
    return window.copy(0, top, window.width(), window.height() - top);
  };
  struct Case {
    const char* path;
    std::vector<std::string> steps;  // the last is the tap
  };
  const Case cases[] = {
      {"the daily gift", {"open PanelPopRewardCenter", "wait 0.5", "tap PanelPopRewardCenter/BtnClaim"}},
      {"a board of the shop",
       {"pref CoinCount 2200", "open PanelPopSkin", "wait 0.5", "tap PanelPopSkin/BoardsScroll/Cell5", "wait 0.5",
        "tap PanelPopReward/BtnCollect"}},
  };
  for (const auto& [path, steps] : cases) {
    SCOPED_TRACE(path);
    for (const std::string& step : steps) Do(step);
    QImage shown = below_the_counters();
    bool was_open = false;
    std::vector<int> still_frames;
    for (int frame = 1; frame < 600; ++frame) {
      pilot().Frame();
      const bool is_open = Panels().IsOpen("PanelPopReward");
      if (was_open && !is_open) break;
      was_open |= is_open;
      QImage next = below_the_counters();
      if (next == shown) still_frames.push_back(frame);
      shown = std::move(next);
    }
    EXPECT_TRUE(was_open);
    EXPECT_FALSE(Panels().IsOpen("PanelPopReward"));
    EXPECT_THAT(still_frames, testing::IsEmpty());
    for (KitPanel* panel : Panels().OpenPanels()) {
      if (panel->IsPanelPop) Panels().Close(panel);
    }
    Do("wait 1");
  }
}

TEST_F(WalletTest, LaterBundlesWaitTheirTurn) {
  std::vector<int> coins_at_completion;
  const auto note = [&] { coins_at_completion.push_back(Coins()); };
  ItemTool::GetItem({{CoinsItem(1), {ItemType::BG, "bg_05"}}}, false, [&] {
    note();
    ItemTool::GetItem({{CoinsItem(100)}}, false, note);
  });
  ItemTool::GetItem({{CoinsItem(10)}}, false, note);
  Do("wait 5");
  EXPECT_EQ(Coins(), 480);
  CollectReward();
  Do("wait 6");
  EXPECT_THAT(coins_at_completion, testing::ElementsAre(481, 491, 591));
  EXPECT_TRUE(Themes().IsGotBoardImg("bg_05"));
}

TEST_F(WalletTest, QuittingAtAnyMomentGrantsEverythingOnce) {
  int round = 0;
  for (const double seconds_after_collect : {-1.0, 0.1, 1.45, 1.7, 2.1, 3.0}) {
    SCOPED_TRACE(seconds_after_collect);
    ++round;
    const SkinCard card{ROSE, Themes().GetRandomCollectingFrontCard(ROSE)};
    ItemTool::GetItem({{CoinsItem(100), RewardItem::Counted(ItemType::Magic, 1), RewardItem::Counted(ItemType::Hint, 1),
                        RewardItem{ItemType::CardFront, card.ToParam()}}});
    ItemTool::GetConsumableItem(ItemType::Coin, 7);
    if (seconds_after_collect >= 0) {
      Do("tap PanelPopReward/BtnCollect");
      pilot().Wait(seconds_after_collect);
    }
    Restart();
    EXPECT_EQ(Coins(), 480 + 107 * round);
    EXPECT_EQ(Magic(), 2 + round);
    EXPECT_EQ(ItemTool::GetItemCount(ItemType::Hint), 5 + round);
    EXPECT_EQ(Themes().GetInCollectFrontProgress(ROSE).size(), round);
  }
}

TEST_F(WalletTest, AnOwedRewardArrivesOnceWhateverBecomesOfItsHandle) {
  const OwedReward kept(CoinsItem(1));
  const OwedReward taken(CoinsItem(10));
  { const OwedReward dropped(CoinsItem(100)); }
  ItemTool::GetItem(taken.Take());
  taken.Grant();
  Do("wait 3");
  EXPECT_EQ(Coins(), 590);

  Owner latecomer;
  System().Quitting.Connect(latecomer, [] { ItemTool::GetConsumableItem(ItemType::Coin, 1000); });
  Restart();
  EXPECT_EQ(Coins(), 1591);
}

TEST_F(WalletTest, WhatAKilledRunOwedIsGrantedOnceAtTheNextLaunch) {
  struct Case {
    std::string owed;
    std::string winnings;
    int coins;
    bool has_board;
    int experience;
  };
  const Case CASES[] = {
      {R"([[[0,"200"],[2,"bg_06"]],[[0,"5"]]])", "520|1234|90|34", 205, true, 520},  // as an older version kept them
      {R"([[[0,"3"]]])", "[480,1234,90,34]", 3, true, 480},
      {R"([[[99,"5"],[0,"7"]],"nothing"])", "", 7, true, 0},  // an unknown item is left out, and it alone
      {R"([[[0,"20")", "1|2", 0, true, 0},                    // unreadable records are left out whole
  };
  for (const Case& test : CASES) {
    SCOPED_TRACE(test.owed);
    const int coins = Coins();
    const int experience = Contains::PlayerTotalExp.Get();
    Quit();
    options.before_start = [&test] {
      Contains::OwedRewards.Set(test.owed);
      Contains::UnsettledWin.Set(test.winnings);
    };
    Launch();
    Do("settle");
    EXPECT_EQ(Coins(), coins + test.coins);
    EXPECT_EQ(Themes().IsGotBoardImg("bg_06"), test.has_board);
    EXPECT_EQ(Contains::PlayerTotalExp.Get(), experience + test.experience);
    EXPECT_EQ(Contains::OwedRewards.Get(), "");
    EXPECT_EQ(Contains::UnsettledWin.Get(), "");

    Quit();
    options.before_start = {};
    Launch();
    Do("settle");
    EXPECT_EQ(Coins(), coins + test.coins);
  }
  EXPECT_THAT(Logged(), testing::HasSubstr("the owed rewards cannot be read"));
  EXPECT_THAT(Logged(), testing::HasSubstr("the winnings of the last game cannot be read"));
}

TEST_F(WalletTest, AMalformedItemCostsTheOthersNothing) {
  ItemTool::GetItem({{{ItemType::CardFront, "8"}, {ItemType::CardFront, "x|A_Hearts"}, CoinsItem(20)}});
  CollectReward();
  EXPECT_EQ(Coins(), 500);
  EXPECT_TRUE(Themes().GetInCollectFrontProgress(ROSE).empty());
}

}  // namespace
}  // namespace solitaire
