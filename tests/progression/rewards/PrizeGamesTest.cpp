// The prize wheel and the lucky card.
#include "progression/rewards/DialSystem.h"
#include "progression/rewards/LuckyCardManager.h"
#include "progression/rewards/PanelPopLuckyCard.h"
#include "tests/ads/AdTest.h"

namespace solitaire {
namespace {

class PrizeGamesTest : public AdTest {
 protected:
  using Wallet = std::pair<int, int>;  // coins and magic

  static Node Object(const std::string& path) { return Stage().Canvas().Find(path); }
  static bool IsOn(const std::string& path) { return Button(Object(path)).IsInteractable(); }
  static Wallet Balance() { return {Contains::CoinCount.Get(), Contains::MagicCount.Get()}; }

  void Open(const std::string& panel) {
    Do("open " + panel);
    Do("wait 1");
  }
  void WatchVideo(const std::string& button) {
    Do("tap " + button);
    Do("wait 0.2");
    pilot().WaitUntil([] { return Object("HouseVideo").GetBool("isOver"); }, 40);
    Do("tap HouseVideo/BtnClose");
    Do("wait 0.2");
  }
  void Collect() {
    pilot().WaitUntil([] { return Panels().IsOpen("PanelPopReward"); }, 10);
    pilot().WaitUntil([] { return !Panels().IsOpen("PanelPopReward"); }, 10);
    Do("wait 1");
  }

  // The slot that a player sees under the pointer.
  static int SlotOnTop() {
    const auto height = [](int slot) { return Object(Format("DialRewardItem{0}/ImgRewardIcon", slot)).Position().y; };
    return std::ranges::max({0, 1, 2, 3, 4}, {}, height);
  }
  static Wallet WithPrize(Wallet wallet, int slot, int times = 1) {
    constexpr Wallet PRIZES[] = {{400, 0}, {100, 1}, {600, 0}, {0, 2}, {300, 1}};
    return {wallet.first + times * PRIZES[slot].first, wallet.second + times * PRIZES[slot].second};
  }
};

TEST_F(PrizeGamesTest, TheFreeSpinIsTakenSingleOrDouble) {
  LaunchToTable();
  for (const int times : {1, 2}) {
    DialSystem::IsCompleteTutorialDial.Set(false);
    Open("PanelPopDraw");
    Do("tap PanelPopDraw/BtnFreeSpin");
    Do("wait 4.5");
    EXPECT_FALSE(IsOn("PanelPopDraw/BtnClose"));
    const Wallet expected = WithPrize(Balance(), SlotOnTop(), times);
    if (times == 1) Do("tap PanelPopDraw/BtnFreeReward");
    if (times == 2) WatchVideo("PanelPopDraw/BtnFreeDubleReward");
    Collect();
    EXPECT_EQ(Balance(), expected);
    EXPECT_FALSE(Panels().IsOpen("PanelPopDraw"));
  }
  Open("PanelPopDraw");
  EXPECT_FALSE(IsOnScreen("BtnFreeSpin"));
  EXPECT_EQ(TextOf("TextCountLeft"), "5/5 spins left today");
}

TEST_F(PrizeGamesTest, FiveVideoSpinsADayPayWhatTheWheelShows) {
  LaunchToTable();
  DialSystem::IsCompleteTutorialDial.Set(true);
  Open("PanelPopDraw");
  for (int spin = 0; spin < 5; ++spin) {
    WatchVideo("PanelPopDraw/BtnSpin");
    Do("wait 3.2");
    EXPECT_FALSE(IsOn("PanelPopDraw/BtnSpin")) << "a second spin could start during the first";
    const Wallet expected = WithPrize(Balance(), SlotOnTop());
    Collect();
    EXPECT_EQ(Balance(), expected);
  }
  EXPECT_EQ(TextOf("TextCountLeft"), "0/5 Come back tomorrow");
  EXPECT_FALSE(IsOn("PanelPopDraw/BtnSpin"));

  Do("tap PanelPopDraw/BtnClose");
  Do("clock 2026-03-11T09:00:00");
  Open("PanelPopDraw");
  WatchVideo("PanelPopDraw/BtnSpin");
  const Wallet expected = WithPrize(Balance(), DialSystem::Instance().CurRandomIndex);
  Do("restart");
  EXPECT_EQ(Balance(), expected) << "quitting in mid-spin lost the prize";
}

TEST_F(PrizeGamesTest, SlotsComeUpByTheirWeights) {
  Launch();
  constexpr int SPINS = 200'000;
  std::array<double, 5> percent{};
  for (int spin = 0; spin < SPINS; ++spin) percent.at(DialSystem::Instance().RandomReward(false)) += 100.0 / SPINS;
  EXPECT_THAT(percent, testing::Pointwise(testing::DoubleNear(0.4), {40, 20, 22, 6, 12}));
}

TEST_F(PrizeGamesTest, ALuckyCardPaysTheCoinsOfOneCard) {
  LaunchToTable();
  const int coins = Balance().first;
  Open("PanelPopLuckyCard");
  Do("wait 3.6");
  Do("tap PanelPopLuckyCard/ImgFlipCard5");  // still being dealt
  Do("wait 2");
  EXPECT_EQ(TextOf("TextCountLeft"), "Flips left 3/3");

  Do("tap PanelPopLuckyCard/ImgFlipCard2");
  Do("tap PanelPopLuckyCard/ImgFlipCard3");
  Do("tap PanelPopLuckyCard/BtnClose");
  Do("wait 0.3");
  const int prize = std::stoi(TextOf("CoinCount", "PanelPopLuckyCard"));
  EXPECT_NEAR(prize, 75, 5);
  Collect();
  EXPECT_EQ(Balance().first, coins + prize);
  EXPECT_FALSE(Panels().IsOpen<PanelPopLuckyCard>());
  Open("PanelPopLuckyCard");
  Do("wait 0.5");
  EXPECT_EQ(TextOf("TextCountLeft"), "Flips left 2/3");
}

TEST_F(PrizeGamesTest, TheFifteenthDrawOpensTheLuckyCardOfAPlayerWhoHasWon) {
  LaunchToTable();
  Contains::SetPlayerPrefsInt(Contains::CompleteLevelCount.key, 1);
  for (int draw = 1; draw <= 15; ++draw) {
    Do("tap-stock");
    Do("settle");
    ASSERT_EQ(LuckyCardManager::IsShowFlipCardIcon(), draw == 15) << draw;
  }
  LuckyCardManager& cards = LuckyCardManager::Instance();
  EXPECT_FALSE(cards.AddFlipUnuseCardTime());
  Do("clock 2026-03-11T09:00:00");
  Contains::SetPlayerPrefsInt(Contains::CompleteLevelCount.key, 0);
  EXPECT_FALSE(cards.AddFlipUnuseCardTime());
  Contains::SetPlayerPrefsInt(Contains::CompleteLevelCount.key, 1);
  EXPECT_TRUE(cards.AddFlipUnuseCardTime());
}

}  // namespace
}  // namespace solitaire
