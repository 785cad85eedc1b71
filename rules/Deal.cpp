/*
 * Converts deals between text and card lists; ParseDeal accepts only a permutation of SortedDeck,
 * so order is free but the set of codes is fixed.
 */
#include "rules/Deal.h"

#include <algorithm>
#include <charconv>

namespace solitaire {
namespace {

constexpr char SEPARATOR = ';';

}  // namespace

CardList SortedDeck() {
  CardList deck;
  deck.reserve(GConstDefine::MAX_CARDS_NUM);
  for (int suit = 1; suit <= GameUtils::SUIT_COUNT; ++suit) {
    for (int rank = GameUtils::ACE; rank <= GameUtils::KING; ++rank) deck.push_back(GameUtils::GetCard(rank, suit));
  }
  return deck;
}

std::optional<CardList> ParseDeal(std::string_view text) {
  CardList deal;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data();;) {
    // Parses into the 0 just appended; empty text or a trailing ";" leaves no digits to read and
    // fails here.
    const auto [stop, error] = std::from_chars(next, end, deal.emplace_back());
    if (error != std::errc()) return std::nullopt;
    if (stop == end) break;
    if (*stop != SEPARATOR) return std::nullopt;
    next = stop + 1;
  }
  // Rejects short, long and repeating lists, and face-up codes such as 267 (11 + 256).
  if (!std::ranges::is_permutation(deal, SortedDeck())) return std::nullopt;
  return deal;
}

std::string FormatDeal(CardSpan deal) {
  std::string text;
  for (const int card : deal) {
    if (!text.empty()) text += SEPARATOR;
    text += std::to_string(card);
  }
  return text;
}

}  // namespace solitaire
