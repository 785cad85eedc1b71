// The fixture of the theme and reward tests: a started game with no pop-up in the way.
#pragma once

#include "engine/panels/PanelKit.h"
#include "foundation/wallet/ItemTool.h"
#include "progression/themes/ThemeManager.h"
#include "tests/support/GameTest.h"

namespace solitaire {

class ThemeTest : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    DismissGreetings();
  }

  void Restart() {
    Do("restart");
    DismissGreetings();
  }

  void Open(const std::string& panel) {
    Do("open " + panel);
    Do("wait 0.5");
  }

  void CollectReward() {
    Do("wait 0.5");
    Do("tap PanelPopReward/BtnCollect");
    Do("wait 2.3");
  }

  // Each time that one of these events is sent from now on, it is added to `heard`.
  void Listen(std::initializer_list<GEvent> events) {
    for (const GEvent event : events) {
      Events().On(listener_, event, [this, event] { heard.push_back(event); });
    }
  }

  static ThemeManager& Themes() { return ThemeManager::Instance(); }
  static int Coins() { return ItemTool::GetItemCount(ItemType::Coin); }
  static int Magic() { return ItemTool::GetItemCount(ItemType::Magic); }

  static constexpr int GOLDEN = 1;     // collected, 200 coins a card
  static constexpr int STORYBOOK = 2;  // given at level 10
  static constexpr int ROSE = 8;       // collected, 150 coins a card

  std::vector<GEvent> heard;

 private:
  void DismissGreetings() {
    for (int second = 0; second < 10; ++second) {
      Do("wait 1");
      for (KitPanel* panel : Panels().OpenPanels()) {
        if (panel->IsPanelPop && panel->node().Name() != "PanelPreload") Panels().Close(panel);
      }
    }
  }

  Owner listener_;
};

}  // namespace solitaire
