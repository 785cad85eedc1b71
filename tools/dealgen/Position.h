// The solver's own board: small enough to copy at every move, and with every hidden card known.
//
// It shares no rule with the game on purpose. Referee replays each win by the game's rules, so a mistake on either side
// shows up as a disagreement.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/dealgen/Solution.h"

namespace solitaire::dealgen {

class Position {
 public:
  // A card move, together with the taps on the stock that bring its card to the top of the waste.
  struct Move {
    enum class From : uint8_t { Column, Talon, Foundation };
    static constexpr uint8_t TO_FOUNDATION = 0xFF;

    From from;
    uint8_t source;  // the column, the place in the talon, or the suit
    uint8_t target;  // a column or TO_FOUNDATION
    uint8_t count = 1;
    uint8_t taps = 0;
    int order = 0;  // lower is more promising
  };

  Position(CardSpan deal, int drawCount);

  // Appends the moves worth trying, most promising first.
  void AppendMoves(std::vector<Move>& moves) const;

  // Makes the move and lets the foundation chain run out.
  void Play(const Move& move);

  // Appends what the player does to make the move.
  void Describe(const Move& move, Solution& solution) const;

  bool IsWon() const;

  // The solver's own rules of what may lie on a column or a foundation whose top card is `top` (NO_CARD when it is
  // empty), on the game's card codes, for the tests to hold against the board record's.
  static bool ColumnTakes(int card, int top);
  static bool FoundationTakes(int card, int top);

  // Equal for positions that differ only in the order of their open columns, or in taps that bring no new card in
  // reach.
  uint64_t Key() const;

 private:
  static constexpr int COLUMNS = GConstDefine::MAX_TABLE_NUM;
  static constexpr int SUITS = 4;
  static constexpr int ACE = 1;
  static constexpr int KING = 13;
  static constexpr int TALON_SIZE = 24;

  struct Card {
    uint8_t rank : 4;
    uint8_t suit : 4;  // 0 to 3, alternating in colour

    bool FitsOn(Card parent) const { return parent.rank == rank + 1 && (parent.suit ^ suit) % 2 == 1; }
  };

  struct Column {
    std::array<Card, COLUMNS - 1 + KING> cards;
    uint8_t size;
    uint8_t hidden;

    Card Top() const { return cards[size - 1]; }
  };

  static Card FromCode(int code);
  static bool Fits(Card card, const Column& column) {
    return column.size == 0 ? card.rank == KING : card.FitsOn(column.Top());
  }

  Card MovedCard(const Move& move) const;
  Card FoundationTop(int suit) const;
  static bool Follows(Card card, int foundationRank) { return foundationRank + 1 == card.rank; }
  bool FitsFoundation(Card card) const { return Follows(card, foundation_[card.suit]); }
  bool IsNeededOnTable(Card card) const;
  int FirstEmptyColumn() const;

  bool IsHarmless(const Move& move) const;
  void AppendColumnMoves(int source, std::vector<Move>& moves) const;
  void AppendTalonMoves(std::vector<Move>& moves) const;
  void AppendOntoColumns(Move move, std::vector<Move>& moves) const;

  int WasteAfterTap(int waste) const;
  void TakeFromColumn(int source, int count);
  void TakeFromTalon(int place);
  bool PlayChainCard();

  std::array<Column, COLUMNS> columns_{};
  std::array<uint8_t, SUITS> foundation_{};  // the top rank of each suit
  std::array<uint8_t, SUITS> pileOfSuit_{};  // aces take the foundations from the left
  uint8_t pilesStarted_ = 0;
  // The waste from its bottom and then the stock from its top: neither a draw nor turning the waste over reorders it.
  std::array<Card, TALON_SIZE> talon_{};
  uint8_t talonSize_ = TALON_SIZE;
  uint8_t wasteSize_ = 0;
  uint8_t drawCount_;
};

}  // namespace solitaire::dealgen
