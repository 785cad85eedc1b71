// A reward bundle: what the player is given, in the order in which it is shown and granted.
//
//   RewardData bundle{{RewardItem::Counted(ItemType::Coin, 300), {ItemType::BG, "bg_05"}}};
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/GEnum.h"

namespace solitaire {

using GEnum::ItemType;

struct RewardItem {
  static RewardItem Counted(GEnum::ItemType type, int count) { return {type, std::to_string(count)}; }

  // Coins, magic and hints, as against themes.
  bool IsConsumable() const;
  // The count of a consumable or the id of a whole skin; 0 when the parameter is no number.
  int Number() const;

  GEnum::ItemType ItemType = GEnum::ItemType::Coin;
  // A count; the picture's name for a board or a back; a SkinCard for CardFront; the skin's id for CardFrontComplete.
  std::string ItemParam;
};

struct RewardData {
  std::vector<RewardItem> RewardItems;
  // Its themes go in use as they are granted, as a purchase that says "use it now" wants, also when the grant is a
  // quiet one at the next launch.
  bool UseNow = false;
};

// One card of a card-front skin, written "8|A_Hearts".
struct SkinCard {
  static std::optional<SkinCard> FromParam(std::string_view param);
  std::string ToParam() const;

  int skin_id = 0;
  std::string card_uid;
};

}  // namespace solitaire
