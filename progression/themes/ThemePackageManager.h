// Draws the offers of the theme package: themes that the player does not own yet.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/wallet/RewardData.h"

namespace solitaire {

using ThemePackageData = RewardItem;

namespace ThemePackageManager {

inline constexpr int OFFER_COUNT = 3;

// All different, and fewer than OFFER_COUNT when little is left. Each missing card is as likely as a whole board.
std::vector<ThemePackageData> GetThemePackageData();
// Relies on the names: every board's holds "bg", every back's "back", and no card's holds either.
ItemType GetItemType(std::string_view param);

}  // namespace ThemePackageManager

}  // namespace solitaire
