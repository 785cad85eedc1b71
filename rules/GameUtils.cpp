/*
 * Looks up names for ranks, suits and piles, and counts, adds and removes codes in card lists. The
 * name tables are ordered by number, so a position in a table gives the value and the reverse. The
 * list functions compare whole codes, face-up bit included: 11 and 267 are the same ace but
 * different entries.
 */
#include "rules/GameUtils.h"

#include <algorithm>
#include <array>

namespace solitaire::GameUtils {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view RANK_TEXTS[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view SUIT_TEXTS[] = {"Hearts", "Clubs", "Diamonds", "Spade"};
constexpr std::string_view SUIT_LOG_NAMES[] = {"红桃", "梅花", "方片", "黑桃"};
// Indexed by PosId, so the order must match GamePos.
constexpr std::string_view POS_NAMES[] = {"FoundA", "FoundB", "FoundC", "FoundD", "TableA", "TableB", "TableC",
                                          "TableD", "TableE", "TableF", "TableG", "StockA", "WasteA"};

// Ranks and suits are numbered from 1; 0 and the empty text stand for "none of them".
int NumberOf(Names names, std::string_view text) {
  const auto found = std::ranges::find(names, text);
  return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

// Out-of-range numbers, such as the -1 of NO_CARD, give an empty text.
std::string_view NameOf(Names names, int number) {
  return number >= 1 && number <= std::ssize(names) ? names[number - 1] : std::string_view();
}

// Drops the final letter, so "TableC" and "TableG" both become "Table".
std::string_view ZoneName(GamePos pos) {
  const std::string_view name = GetGamePosName(pos);
  return name.substr(0, name.size() - 1);
}

}  // namespace

int GetCardPoint(std::string_view text) { return NumberOf(RANK_TEXTS, text); }

int GetCardType(std::string_view text) { return NumberOf(SUIT_TEXTS, text); }

std::string GetCardName(int card, bool hasTypeName) {
  std::string name(hasTypeName ? NameOf(SUIT_LOG_NAMES, GetCardColor(card)) : "");
  return name.append(NameOf(RANK_TEXTS, GetCardPoint(card)));
}

std::string_view GetGamePosName(GamePos pos) {
  return pos >= GamePos::FoundA && pos <= GamePos::WasteA ? POS_NAMES[PosId(pos)] : "GamePosError";
}

bool IsSamePosZone(GamePos pos1, GamePos pos2) { return ZoneName(pos1) == ZoneName(pos2); }

int CountBackCards(CardSpan pile) {
  return static_cast<int>(std::ranges::count_if(pile, [](int card) { return !IsVisible(card); }));
}

bool IsHaveBackCard(std::span<const CardList> tables) {
  return std::ranges::any_of(tables, [](const CardList& table) { return CountBackCards(table) > 0; });
}

// The search covers codes appended by this same call, so a repeat within `newCards` goes in once.
// `newCards` must not view `cards`, since push_back may reallocate it.
int AddCards(CardList& cards, CardSpan newCards) {
  const size_t before = cards.size();
  for (const int card : newCards) {
    if (std::ranges::find(cards, card) == cards.end()) cards.push_back(card);
  }
  return static_cast<int>(cards.size() - before);
}

// Counts codes, not erased entries: removing {11} from {11, 11} answers 1.
int RemoveCards(CardList& cards, CardSpan subCards) {
  int found = 0;
  for (const int card : subCards) {
    if (std::erase(cards, card) > 0) ++found;
  }
  return found;
}

void RemoveCard(CardList& cards, int card) { std::erase(cards, card); }

}  // namespace solitaire::GameUtils
