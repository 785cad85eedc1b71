// Cards and boards written as text: "AH TS" is the ace of hearts and the ten of spades, "#KC" a face-down king of
// clubs. A failing check prints a board, a pile's place and a score change in the same words.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "rules/Board.h"
#include "rules/GameUtils.h"
#include "rules/Scoring.h"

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

// The text of a pile from its bottom card, which Cards reads back.
inline std::string PileText(CardSpan pile) {
  std::string text;
  for (const int card : pile) {
    if (!text.empty()) text += ' ';
    if (!GameUtils::IsVisible(card)) text += '#';
    text += CardText(card);
  }
  return text;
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

namespace solitaire {

// As a BoardText is written, so that a failing board can be pasted into a test.
inline void PrintTo(const Board& board, std::ostream* out) {
  const auto piles = [&](GamePos first, GamePos last) {
    std::string text;
    for (int id = GameUtils::PosId(first); id <= GameUtils::PosId(last); ++id) {
      text += (text.empty() ? "\"" : ", \"") + test::PileText(board.Pile(static_cast<GamePos>(id))) + "\"";
    }
    return text;
  };
  *out << "{.tables = {" << piles(GamePos::TableA, GamePos::TableG) << "}, .founds = {"
       << piles(GamePos::FoundA, GamePos::FoundD) << "}, .waste = \"" << test::PileText(board.Pile(GamePos::WasteA))
       << "\", .stock = \"" << test::PileText(board.Pile(GamePos::StockA)) << "\"}";
}

namespace GEnum {
inline void PrintTo(GamePos pos, std::ostream* out) { *out << GameUtils::GetGamePosName(pos); }
}  // namespace GEnum

namespace Scoring {
inline void PrintTo(const Change& change, std::ostream* out) {
  *out << "{standard " << change.standard << ", vegas " << change.vegas << ", coins " << change.coins << "}";
}
}  // namespace Scoring

}  // namespace solitaire
