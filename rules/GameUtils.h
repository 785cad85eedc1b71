// Card codes, pile ids and the rules of what may lie on what.
//
// A card is an int: rank * 10 + suit (11 is the ace of hearts, 134 the king of spades), plus FACE_UP_BIT while it shows
// its face. A pile is a list of codes, bottom card first. The rules read rank and suit whichever way up a card lies.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/CardEnums.h"

namespace solitaire {

namespace GConstDefine {

inline constexpr int MAX_CARDS_NUM = 52;
inline constexpr int MAX_FOUND_NUM = 4;
inline constexpr int MAX_TABLE_NUM = 7;
inline constexpr int MAX_WASTE_NUM = 3;        // waste cards fanned out
inline constexpr int MAX_FLIP_CARD_COUNT = 3;  // cards in one draw of a draw-three game

}  // namespace GConstDefine

using GEnum::GamePos;

using CardList = std::vector<int>;
using CardSpan = std::span<const int>;

inline constexpr int NO_CARD = -1;  // the top of an empty pile

namespace GameUtils {

inline constexpr int FACE_UP_BIT = 0x100;
inline constexpr int RANK_STEP = 10;
inline constexpr int SUIT_COUNT = 4;
inline constexpr int ACE = static_cast<int>(GEnum::CardVariables::One);
inline constexpr int KING = static_cast<int>(GEnum::CardVariables::King);

// Card codes. "Point" is the rank, 1 to 13; "color" is the suit, 1 to 4. Both are -1 for NO_CARD.

constexpr int GetCard(int point, int color) { return point * RANK_STEP + color; }
constexpr int GetCard(GEnum::CardVariables point, GEnum::CardType color) {
  return GetCard(static_cast<int>(point), static_cast<int>(color));
}

constexpr int RemoveVisible(int card) { return card & (FACE_UP_BIT - 1); }
constexpr int AddVisible(int card, bool visible) { return RemoveVisible(card) | (visible ? FACE_UP_BIT : 0); }
constexpr bool IsVisible(int card) { return (card & 0xFF00) != 0; }

constexpr int GetCardPoint(int card) {
  return card == NO_CARD || RemoveVisible(card) < RANK_STEP ? -1 : RemoveVisible(card) / RANK_STEP;
}
constexpr int GetCardColor(int card) { return card == NO_CARD ? -1 : RemoveVisible(card) % RANK_STEP; }

// The two halves of a card's identity text, such as "10_Hearts". Unknown texts give 0.
int GetCardPoint(std::string_view text);
int GetCardType(std::string_view text);

// A card's name for the log.
std::string GetCardName(int card, bool hasTypeName);

// True for the same suit.
constexpr bool IsSameColor(int a, int b) { return GetCardColor(a) == GetCardColor(b); }

// True for one red and one black card: the red suits are the odd ones.
constexpr bool IsAlternateColor(int a, int b) {
  return a != NO_CARD && b != NO_CARD && (GetCardColor(a) + GetCardColor(b)) % 2 == 1;
}

// Pile ids.

constexpr int PosId(GamePos pos) { return static_cast<int>(pos); }
constexpr GamePos FoundationPos(int index) { return static_cast<GamePos>(PosId(GamePos::FoundA) + index); }
constexpr GamePos TablePos(int column) { return static_cast<GamePos>(PosId(GamePos::TableA) + column); }
constexpr int FoundationIndex(GamePos pos) { return PosId(pos) - PosId(GamePos::FoundA); }
constexpr int TableIndex(GamePos pos) { return PosId(pos) - PosId(GamePos::TableA); }

constexpr bool IsFoundationPos(GamePos pos) { return pos >= GamePos::FoundA && pos <= GamePos::FoundD; }
constexpr bool IsTablePos(GamePos pos) { return pos >= GamePos::TableA && pos <= GamePos::TableG; }
constexpr bool IsStockPos(GamePos pos) { return pos == GamePos::StockA; }
// The waste has an id for each card of its fan, though the table uses only the first.
constexpr bool IsWastePos(GamePos pos) {
  return pos >= GamePos::WasteA && PosId(pos) < PosId(GamePos::WasteA) + GConstDefine::MAX_WASTE_NUM;
}

std::string_view GetGamePosName(GamePos pos);

// True for two piles of the same kind.
bool IsSamePosZone(GamePos pos1, GamePos pos2);

// The rules.

constexpr int TopCard(CardSpan pile) { return pile.empty() ? NO_CARD : pile.back(); }

int CountBackCards(CardSpan pile);
bool IsHaveBackCard(std::span<const CardList> tables);

// Lists of codes.

// Appends the codes that are not there yet and answers how many those were.
int AddCards(CardList& cards, CardSpan newCards);
// Removes every occurrence of the codes and answers how many of them were there.
int RemoveCards(CardList& cards, CardSpan subCards);
void RemoveCard(CardList& cards, int card);

}  // namespace GameUtils
}  // namespace solitaire
