// The pictures and colours of every card-front skin, as packed in Data/frontskinscriptable.json.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Sprite.h"
#include "foundation/wallet/CardUID.h"

namespace solitaire {

struct FrontSkinScriptable {
  struct FrontSkinItemScriptable {
    using BySuit = std::array<Sprite, CardUID::SUIT_COUNT>;

    int id = 0;
    Sprite imgCardBg;
    bool isNeedSecondBg = false;  // the red suits have a background of their own
    Sprite imgCardBg2;
    std::array<Sprite, CardUID::VALUE_COUNT> imgCardValue;
    BySuit imgCardType;
    BySuit imgCardDown;
    std::array<Color, CardUID::SUIT_COUNT> colors;
    bool isShowLight = false;
    bool isNeedFixJQK = false;  // court pictures take the place of the large suit
    BySuit imgCardDownJ;
    BySuit imgCardDownQ;
    BySuit imgCardDownK;
  };

  // Throws, naming the file, when it is missing or broken.
  static FrontSkinScriptable Load();

  // Throws when there is no such skin.
  const FrontSkinItemScriptable& Entry(int id) const;
  const FrontSkinItemScriptable& DefaultEntry() const { return frontSkinItemScriptables.front(); }

  std::vector<FrontSkinItemScriptable> frontSkinItemScriptables;
};

}  // namespace solitaire
