// A double pulse, again and again, that draws the eye to a button.
#pragma once

#include "engine/scene/Component.h"

namespace solitaire {

class BreatheAni final : public Component {
 public:
  using Component::Component;

  // Does nothing while it is playing.
  void PlayBreatheAni();
  void StopBreatheAni();
  bool IsPlaying() const { return tween_.IsActive(); }

  double Interval = 1;
  double Duration = 0.25;

 private:
  Tween tween_;
};

}  // namespace solitaire
