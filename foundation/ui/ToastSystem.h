// Short messages that vanish by themselves. Callers pass texts that are already localised.
#pragma once

#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"

namespace solitaire {

class ToastSystem final : public Singleton<ToastSystem> {
 public:
  // Over everything. A second one restarts the first with the new text.
  // `linger` seconds go by before it starts to leave in the usual way, for a message that must not be missed.
  void ShowToast(std::string_view msg, double linger = 0);
  // Smaller, and under the pop-ups. It obeys colour markup.
  void ShowToastHint(std::string_view msg);
  void HideHintToast() const;

 private:
  Node _toast;
  Node _hintToast;
};

}  // namespace solitaire
