// The win celebration: the cards leave the foundations, form a figure, ride it for a while and fly home.
// It lives on a layer of the play screen and only borrows the cards, so whoever lays them out anew calls KillAni first.
#pragma once

#include <vector>

#include "engine/audio/AudioKit.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "foundation/config/GEnum.h"

namespace solitaire {

class LinePathPrefab;

class AutoCollectAni final : public Component, public SceneSingleton<AutoCollectAni> {
 public:
  explicit AutoCollectAni(const Node& node) : Component(node) {}

  // For a won table: all 52 cards lie on the foundations.
  void PlayAni(GEnum::AutoCollectAniType type);
  bool IsPlayingAni() const { return aniState != GEnum::AutoCollectAniType::None; }
  // Ends it at once, with every card back on its foundation. Does nothing when idle.
  void KillAni();

 private:
  Tween Journey(const Node& card, int index, const LinePathPrefab& figure);
  void CompleteAni();

  GEnum::AutoCollectAniType aniState = GEnum::AutoCollectAniType::None;
  std::vector<Tween> LstSequences;  // one for each card, then the ending
  AudioPlayer music_;
  Node figure_;
  Node Confetti = Find("Confetti");
};

}  // namespace solitaire
