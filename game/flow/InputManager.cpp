#include "game/flow/InputManager.h"

#include "engine/native/SystemShell.h"
#include "game/flow/GStaticDefine.h"
#include "table/screens/PanelPopPause.h"
#include "table/screens/PanelPopQuit.h"

namespace solitaire {

InputManager::InputManager(const Node& node) : Component(node) {
  System().KeyPressed.Connect(*this, [](Key key) {
    if (key != Key::Back || !GStaticDefine::Instance().IsEnterGameScene) return;
    if (!Panels().IsOpen<PanelPopPause>() && !Panels().IsOpen<PanelPopQuit>()) Panels().Open<PanelPopQuit>();
  });
}

}  // namespace solitaire
