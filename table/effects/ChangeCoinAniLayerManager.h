// The layer of the play screen on which small labels rise where coins were won or lost.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

namespace solitaire {

class ChangeCoinAniLayerManager final : public Component, public SceneSingleton<ChangeCoinAniLayerManager> {
 public:
  explicit ChangeCoinAniLayerManager(const Node& node);

  // `pos` is a world position. An amount that has no picture shows nothing.
  void ShowCoinCom(int changeCnt, Vec2 pos, bool isShowCoinImg) const;
};

}  // namespace solitaire
