// Does, a little each frame behind the loading screen, what would otherwise stall a panel's first opening.
// It begins with the first frame drawn, so a run that draws nothing pays nothing, and ends, letting the loop sleep.
#pragma once

#include "engine/core/Owner.h"

class QQuickWindow;

namespace solitaire {

class WarmUp final : public Owner {
 public:
  explicit WarmUp(QQuickWindow& window);
};

}  // namespace solitaire
