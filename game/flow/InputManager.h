// The back key. On a desktop, where Escape stands for it, it acts on the topmost pop-up alone: it does what that
// pop-up's close or back button would do, and nothing where the pop-up shows neither, as a dialog that has no way
// out (or that says yes to something, such as the consent dialog) is never left by a key. With no pop-up open, on
// the play screen it asks whether to quit.
#pragma once

#include "engine/scene/Component.h"

namespace solitaire {

class InputManager final : public Component {
 public:
  explicit InputManager(const Node& node);
};

}  // namespace solitaire
