// Spawns particle effects: templates whose root is a Particles item.
#pragma once

#include <string_view>

#include "engine/scene/ResourceKit.h"

namespace solitaire::ParticleManager {

// With `destory`, a burst removes itself a second after it is spent.
inline Node PlayParticle(std::string_view effName, const Node& parent, Vec2 position, double scale = 1,
                         int sortingOrder = 0, bool destory = true) {
  Node effect = Resources().Instantiate(effName, parent);
  effect.SetLocalPosition(position);
  effect.SetScale(scale);
  effect.Set("z", sortingOrder);
  if (destory && effect.GetNumber("rate") == 0) {
    Sequence(effect.Life()).Wait(effect.GetNumber("length") + 1).Call([effect] { effect.Destroy(); });
  }
  return effect;
}

}  // namespace solitaire::ParticleManager
