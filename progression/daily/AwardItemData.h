// One award of the achievements screen: a month's cup or a finished festival.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace solitaire {

// The cell that shows it, AwardItem, knows it as AwardItem::Data.
struct AwardItemData {
  Sprite iconSprite;
  std::string title;
  bool isGrey = false;  // not won yet
};

}  // namespace solitaire
