// A card that turns over, with an amount of coins on its front.
#pragma once

#include "engine/scene/Widgets.h"

namespace solitaire {

class ImgFlipCard final : public Component {
 public:
  using Component::Component;

  // `flipAction` runs halfway, when the card stands on edge.
  Sequence FlipCard(bool toFront, Action flipAction = {}) const {
    constexpr double HALF_TURN_SECONDS = 0.25;
    return Sequence(*this)
        .Then(node().ScaleTo({0, 1}, HALF_TURN_SECONDS))
        .Call([this, toFront, flipAction = std::move(flipAction)] {
          ImgCardFront.SetActive(toFront);
          ImgCardBack.SetActive(!toFront);
          if (flipAction) flipAction();
        })
        .Then(node().ScaleTo(1, HALF_TURN_SECONDS));
  }

  int RewardCoin = 0;
  Node ImgCardFront = Find("ImgCardFront");
  Text CoinCount = Find<Text>("CoinCount");
  Button ImgCardBack = Find<Button>("ImgCardBack");
};

}  // namespace solitaire
