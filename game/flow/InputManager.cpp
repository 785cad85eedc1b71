#include "game/flow/InputManager.h"

#include <ranges>

#include "engine/native/SystemShell.h"
#include "engine/panels/PanelKit.h"
#include "engine/scene/Widgets.h"
#include "game/flow/GStaticDefine.h"
#include "game/screens/PanelPopPause.h"
#include "game/screens/PanelPopQuit.h"

namespace solitaire {
namespace {

// The names by which the templates call a pop-up's way out.
constexpr const char* WAYS_OUT[] = {"BtnClose", "BtnBack"};

// Presses the way out of the topmost pop-up that shows one; false when none does.
bool LeaveTopmostPopup() {
  for (const KitPanel* panel : Panels().OpenPanels() | std::views::reverse) {
    if (!panel->IsPanelPop) continue;
    for (const char* name : WAYS_OUT) {
      const Button button(panel->node().TryFind(name));
      if (!button || !button.IsShown() || !button.IsInteractable()) continue;
      button.Click();
      return true;
    }
  }
  return false;
}

}  // namespace

InputManager::InputManager(const Node& node) : Component(node) {
  System().KeyPressed.Connect(*this, [](Key key) {
    if (key != Key::Back || LeaveTopmostPopup() || !GStaticDefine::Instance().IsEnterGameScene) return;
    if (!Panels().IsOpen<PanelPopPause>() && !Panels().IsOpen<PanelPopQuit>()) Panels().Open<PanelPopQuit>();
  });
}

}  // namespace solitaire
