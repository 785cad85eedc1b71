// Buying themes for coins. The price is taken at once and the theme arrives through the reward pop-up; a player who
// is short of coins is shown the coin shop instead.
#pragma once

#include <string_view>

#include "progression/themes/ThemeData.h"

namespace solitaire::ThemePurchase {

// These take a cell of the board page or of the card-back page.
int PriceOf(const ThemeData& theme);
void Use(const ThemeData& theme);
// What is bought is put in use.
void BuySkin(const ThemeData& theme);

// With no `cardUID`, any card that the skin misses. A skin's first card puts it in use.
void BuyCard(int skinId, std::string_view cardUID = {});

}  // namespace solitaire::ThemePurchase
