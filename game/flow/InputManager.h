// The back key: on the play screen it asks whether to quit.
#pragma once

#include "engine/scene/Component.h"

namespace solitaire {

class InputManager final : public Component {
 public:
  explicit InputManager(const Node& node);
};

}  // namespace solitaire
