// The face of one card in one skin: which card it is and the pictures that make it up. ThemeManager fills these
// records and CardFrontItem draws them.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/RecordPool.h"
#include "engine/scene/Sprite.h"
#include "foundation/config/GEnum.h"

namespace solitaire {

struct CardBaseData {
  // A record on loan from the pool. Dropping or replacing it gives it back.
  using Handle = RecordPool<CardBaseData>::Handle;

  void OnRecycled() { *this = {}; }

  GEnum::CardType _cardType = GEnum::CardType::None;
  GEnum::CardVariables _cardValue = GEnum::CardVariables::None;
  int CardSkinId = 0;
  Sprite SpriteCardBg;
  Sprite SpriteCardValue;  // the rank
  Sprite SpriteCardType;   // the small suit
  Sprite SpriteCardDown;   // the large suit or the court picture
  Color ColorCardValue;
  bool IsNeedHighLight = false;
};

}  // namespace solitaire
