// The names by which rewards and saves know the 52 cards: "A_Hearts" to "K_Spade".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/GEnum.h"

namespace solitaire::CardUID {

inline constexpr int SUIT_COUNT = 4;
inline constexpr int VALUE_COUNT = 13;
inline constexpr int COUNT = SUIT_COUNT * VALUE_COUNT;

struct Card {
  GEnum::CardType suit;
  GEnum::CardVariables value;
};

// Hearts, clubs, diamonds and spades, each from ace to king.
const std::vector<Card>& AllCards();
std::string Of(Card card);
std::optional<Card> Parse(std::string_view text);

}  // namespace solitaire::CardUID
