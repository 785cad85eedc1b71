// Spawns particle effects: templates whose root is a Particles item.
#pragma once

#include <string_view>

#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"

namespace solitaire::ParticleManager {

// Places the effect among its siblings. A clipping parent is what masks it.
inline void ChangeSortingOrder(const Node& obj, int sortingOrder) { obj.Set("z", sortingOrder); }

// Removes a burst `linger` seconds after it is spent; a steady stream stays.
inline void DestroyWhenSpent(const Node& effect, double linger) {
  if (effect.GetNumber("rate") != 0) return;
  Sequence(effect.Life()).Wait(effect.GetNumber("length") + linger).Call([effect] { effect.Destroy(); });
}

inline Node PlayParticle(std::string_view effName, const Node& parent, Vec2 position, double scale = 1,
                         int sortingOrder = 0, bool destory = true) {
  Node effect = Resources().Instantiate(effName, parent);
  effect.SetLocalPosition(position);
  effect.SetScale(scale);
  ChangeSortingOrder(effect, sortingOrder);
  if (destory) DestroyWhenSpent(effect, 1);
  return effect;
}

// In the middle of the canvas, where the sorting order counts against the layers of the panels.
inline Node PlayParticle(std::string_view effName, bool autoDsetroy, double destoryTime, int sortingOrder) {
  Node effect = PlayParticle(effName, Stage().Canvas(), {}, 1, sortingOrder, /*destory=*/false);
  if (autoDsetroy) DestroyWhenSpent(effect, destoryTime);
  return effect;
}

}  // namespace solitaire::ParticleManager
