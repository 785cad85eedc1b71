/*
 * Turns cards into names and back. Parse compares the text with what Of gives for each card of
 * AllCards, so the two directions cannot drift apart.
 */
#include "foundation/wallet/CardUID.h"

#include <array>

#include "engine/core/Text.h"

namespace solitaire::CardUID {
namespace {

// The order follows the enum values, which count from 1. Saves hold these spellings, so a changed
// one would no longer parse.
constexpr std::array<std::string_view, SUIT_COUNT> SUITS = {"Hearts", "Clubs", "Diamonds", "Spade"};
constexpr std::array<std::string_view, VALUE_COUNT> VALUES = {"A", "2", "3",  "4", "5", "6", "7",
                                                              "8", "9", "10", "J", "Q", "K"};

}  // namespace

const std::vector<Card>& AllCards() {
  static const std::vector<Card> CARDS = [] {
    std::vector<Card> cards;
    for (int suit = 1; suit <= SUIT_COUNT; ++suit) {
      for (int value = 1; value <= VALUE_COUNT; ++value) {
        cards.push_back({static_cast<GEnum::CardType>(suit), static_cast<GEnum::CardVariables>(value)});
      }
    }
    return cards;
  }();
  return CARDS;
}

std::string Of(Card card) {
  // Suit 1 with value 11 gives "J_Hearts". A value outside the tables makes at() throw.
  return Format("{}_{}", VALUES.at(static_cast<int>(card.value) - 1), SUITS.at(static_cast<int>(card.suit) - 1));
}

std::optional<Card> Parse(std::string_view text) {
  for (const Card card : AllCards()) {
    if (Of(card) == text) return card;
  }
  return std::nullopt;
}

}  // namespace solitaire::CardUID
