// The thirteen piles of a game as lists of card codes, bottom card first, and the questions the rules answer on them.
//
// It is the one state machine of a game: every move, the tap on the stock, the magic move and the undo are played here,
// and Scoring::ForMove prices what PlayMove and TapStock answer. The table, the solver's referee and the tests show or
// check what it says.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/GameUtils.h"
#include "rules/MovePath.h"

namespace solitaire {

struct Board {
  std::array<CardList, GConstDefine::MAX_FOUND_NUM> Founds;
  std::array<CardList, GConstDefine::MAX_TABLE_NUM> Tables;
  CardList Stock;  // its last card is the next one drawn
  CardList Waste;

  // Lays a deal out afresh: columns of one to seven cards with the last face up, and the rest as the stock.
  void DealCards(CardSpan deal);
  void ClearGameCards() { *this = Board(); }

  static constexpr bool PosOK(GamePos pos) { return pos >= GamePos::FoundA && pos <= GamePos::WasteA; }

  // `pos` must be PosOK.
  const CardList& Pile(GamePos pos) const;
  CardList& Pile(GamePos pos);

  // Replaces a pile. An id that names none is ignored.
  void UpdateList(GamePos pos, CardSpan codes);

  // Everywhere a run (bottom card first) may go: foundations before columns, left before right. A tap takes the first.
  std::vector<MovePath> CheckMovePaths(GamePos srcPos, const CardList& moveCards) const;

  // Plays a legal move of `cards` (bottom first, with their face-up bits) and turns up the card that they uncover.
  // Answers the move as undo keeps it: `flipCard` is FLIP when a card was turned up.
  MovePath PlayMove(GamePos source, GamePos target, CardList cards);

  // A tap on the stock: draws up to `drawCount` cards face up, or, once the stock is empty, turns the waste over face
  // down. Answers the move as undo keeps it: a draw's cards in the order drawn, the waste's bottom first. Empty when
  // there is nothing to draw or turn.
  MovePath TapStock(int drawCount);

  // A magic move, which bends the rules: `card` leaves its pile, face down or buried as it may be, and lies face up on
  // `target`; a column card that it uncovers turns up too. That is the magic's gift: the answer has no FLIP, so it
  // scores nothing, and magic clears the undo history, so it is never taken back.
  MovePath PlayMagicMove(GamePos source, GamePos target, int card);

  // Takes back a move that PlayMove or TapStock answered: its cards go home as they lay, and the card that it turned
  // up turns down again.
  void TakeBack(const MovePath& move);

  // The move that plays itself after a card has landed on a foundation: the leftmost column top, or else the waste's,
  // that continues a foundation. Aces wait for the player.
  std::optional<MovePath> NextChainMove() const;

  // A freshly dealt board gathered into one stack, bottom first, so that dealing from its top row by row lays it out.
  CardList GetTotalStockCard() const;

  bool IsAllCollected() const;

  bool operator==(const Board&) const = default;
};

}  // namespace solitaire
