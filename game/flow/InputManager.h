// The back key. On a desktop, where Escape stands for it, it first does what the close or back button of the
// topmost pop-up that has one would do, as leaving a dialog by Escape is expected there. With no such pop-up open,
// on the play screen it asks whether to quit.
#pragma once

#include "engine/scene/Component.h"

namespace solitaire {

class InputManager final : public Component {
 public:
  explicit InputManager(const Node& node);
};

}  // namespace solitaire
