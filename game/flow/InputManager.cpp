#include "game/flow/InputManager.h"

#include <algorithm>

#include "engine/native/SystemShell.h"
#include "engine/panels/PanelKit.h"
#include "engine/scene/Widgets.h"
#include "game/flow/GStaticDefine.h"
#include "game/screens/PanelPopPause.h"
#include "game/screens/PanelPopQuit.h"

namespace solitaire {
namespace {

// The names by which the templates call a pop-up's way out.
constexpr std::string_view WAYS_OUT[] = {"BtnClose", "BtnBack"};

// The shown and pressable way out under `node`. A template may hold more than one item of such a name, as a sheet's
// own close button that it hides while a button of the dialog's content takes its place.
Button FindWayOut(const Node& node) {
  for (const Node& child : node.Children()) {
    if (!child.IsShown()) continue;
    if (std::ranges::find(WAYS_OUT, child.Name()) != std::end(WAYS_OUT)) {
      if (const Button button(child); button && button.IsInteractable()) return button;
    }
    if (const Button button = FindWayOut(child)) return button;
  }
  return Button(Node());
}

}  // namespace

InputManager::InputManager(const Node& node) : Component(node) {
  System().KeyPressed.Connect(*this, [](Key key) {
    if (key != Key::Back) return;
    const std::vector<KitPanel*> open = Panels().OpenPanels();
    if (!open.empty() && open.back()->IsPanelPop) {
      if (const Button way_out = FindWayOut(open.back()->node())) way_out.Click();
      return;
    }
    if (!GStaticDefine::Instance().IsEnterGameScene) return;
    if (!Panels().IsOpen<PanelPopPause>() && !Panels().IsOpen<PanelPopQuit>()) Panels().Open<PanelPopQuit>();
  });
}

}  // namespace solitaire
