// One slot of the prize wheel.
#pragma once

#include "engine/scene/Widgets.h"
#include "progression/rewards/DialSystem.h"

namespace solitaire {

class DialRewardItem final : public Component {
 public:
  using Component::Component;

  void SetData(const DialItemData& data) const;
  // Blinks the frame of the winning slot, and leaves it lit.
  Tween PlayChooseAni() const;

  Node ImgChoose = Find("ImgChoose");
};

}  // namespace solitaire
