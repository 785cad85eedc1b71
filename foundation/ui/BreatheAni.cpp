/*
 * Runs the pulse as one endless tween, whose handle tells whether it is playing.
 */
#include "foundation/ui/BreatheAni.h"

namespace solitaire {

void BreatheAni::PlayBreatheAni() {
  constexpr double PEAK = 1.15;
  if (IsPlaying()) return;
  const Sequence cycle = Sequence(*this).Wait(Interval);
  for (const double scale : {PEAK, 1.0, PEAK, 1.0}) cycle.Then(node().ScaleTo(scale, Duration));
  tween_ = cycle.SetLoops(Tween::FOREVER);
}

void BreatheAni::StopBreatheAni() {
  tween_.Kill();
  // A tween killed in mid-pulse would leave the button enlarged.
  node().SetScale(1);
}

}  // namespace solitaire
