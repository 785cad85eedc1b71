// The enumerations of the rules: a card's suit and rank, and the piles. Their values are stored in preferences, tables
// and saves, so they never change. The rest of the game's enumerations are in foundation/config/GEnum.h.
#pragma once

namespace solitaire::GEnum {

// A card's suit: the units digit of its code.
enum class CardType { None, Heart, Club, Diamond, Spade };

// A card's rank: the tens of its code.
enum class CardVariables { None, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

// A pile of the table. Foundations and columns run from left to right.
enum class GamePos {
  GamePosError = -1,
  FoundA,
  FoundB,
  FoundC,
  FoundD,
  TableA,
  TableB,
  TableC,
  TableD,
  TableE,
  TableF,
  TableG,
  StockA,
  WasteA,
};

}  // namespace solitaire::GEnum
