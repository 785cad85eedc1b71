// Cards and boards written as text: "AH TS" is the ace of hearts and the ten of spades, "#KC" a face-down king of
// clubs.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "rules/Board.h"

namespace solitaire::test {

inline constexpr std::string_view RANK_LETTERS = "?A23456789TJQK";
inline constexpr std::string_view SUIT_LETTERS = "?HCDS";

inline CardList Cards(const std::string& text) {
  CardList cards;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const int rank = static_cast<int>(RANK_LETTERS.find(word[word.size() - 2]));
    const int suit = static_cast<int>(SUIT_LETTERS.find(word.back()));
    cards.push_back(GameUtils::AddVisible(GameUtils::GetCard(rank, suit), word.front() != '#'));
  }
  return cards;
}

inline std::string CardText(int card) {
  return {RANK_LETTERS[GameUtils::GetCardPoint(card)], SUIT_LETTERS[GameUtils::GetCardColor(card)]};
}

// Piles from left to right, each from its bottom card. A foundation may be given by its top card alone.
struct BoardText {
  std::vector<std::string> tables;
  std::vector<std::string> founds;
  std::string waste;
  std::string stock;

  Board::Piles ToPiles() const {
    Board::Piles piles;
    piles[GameUtils::PosId(GamePos::StockA)] = Cards(stock);
    piles[GameUtils::PosId(GamePos::WasteA)] = Cards(waste);
    for (size_t index = 0; index < tables.size(); ++index) {
      piles[GameUtils::PosId(GameUtils::TablePos(static_cast<int>(index)))] = Cards(tables[index]);
    }
    for (size_t index = 0; index < founds.size(); ++index) {
      piles[GameUtils::PosId(GameUtils::FoundationPos(static_cast<int>(index)))] = Cards(founds[index]);
    }
    return piles;
  }
  Board ToBoard() const { return Board(ToPiles()); }
};

}  // namespace solitaire::test
