/*
 * Interprets an item's text parameter as a count, a skin id or a single skin card.
 */
#include "foundation/wallet/RewardData.h"

#include "engine/core/Text.h"
#include "foundation/wallet/CardUID.h"

namespace solitaire {

bool RewardItem::IsConsumable() const {
  using enum GEnum::ItemType;
  return ItemType == Coin || ItemType == Magic || ItemType == Hint;
}

int RewardItem::Number() const { return ParseNumber(ItemParam).value_or(0); }

// Both halves must be valid: "8|A_Hearts" gives skin 8 and A_Hearts, while "8" alone gives
// nothing.
std::optional<SkinCard> SkinCard::FromParam(std::string_view param) {
  const std::vector<std::string> fields = SplitText(param, "|");
  if (fields.size() != 2 || !CardUID::Parse(fields[1])) return std::nullopt;
  const std::optional<int> skin_id = ParseNumber(fields[0]);
  if (!skin_id) return std::nullopt;
  return SkinCard{*skin_id, fields[1]};
}

// Writes the form that FromParam reads.
std::string SkinCard::ToParam() const { return Format("{}|{}", skin_id, card_uid); }

}  // namespace solitaire
