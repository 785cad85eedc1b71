// Draws a card's face, wherever one is shown. Its node is a CardFrontItem of the kit.
#pragma once

#include "engine/scene/Widgets.h"
#include "progression/themes/CardBaseData.h"

namespace solitaire {

class CardFrontItem final : public Component {
 public:
  using Component::Component;

  void RefreshCardUI(const CardBaseData& record) const;

 private:
  Image ImgCardBg = Find<Image>("ImgCardBg");
  Image ImgCardValue = Find<Image>("ImgCardValue");
  Image ImgCardType = Find<Image>("ImgCardType");
  Image ImgCardDown = Find<Image>("ImgCardDown");
  Node ImgHighLight = Find("ImgHighLight");
};

}  // namespace solitaire
