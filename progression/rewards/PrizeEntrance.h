// How the title and the parts of a prize game, the wheel or the lucky card, make their entrance.
#pragma once

#include "engine/scene/Node.h"

namespace solitaire {

// Fades the title in while it springs open from a line. Answers the spring.
inline Tween SpringOpen(const Node& title, double fade_seconds) {
  title.SetAlpha(0);
  title.SetScale({0, 1});
  title.FadeTo(1, fade_seconds);
  return Sequence(title.Life())
      .Then(title.ScaleTo({1.15, 1}, 0.25))
      .Then(title.ScaleTo({0.85, 1}, 0.18).SetEase(Ease::InOutSine))
      .Then(title.ScaleTo({1.05, 1}, 0.1).SetEase(Ease::InOutSine))
      .Then(title.ScaleTo(1, 0.1).SetEase(Ease::InOutSine));
}

// Grows from nothing to its full size, a little overshooting.
inline Tween PopIn(const Node& node) {
  node.KillTweens();
  node.SetScale(0);
  return node.ScaleTo(1, 0.5).SetEase(Ease::OutBack);
}

}  // namespace solitaire
