// The thirteen piles of a game as lists of card codes, bottom card first, and the questions the rules answer on them.
//
// It is the one state machine of a game: every move, the tap on the stock, the magic move and the undo are played here,
// and Scoring::ForMove prices what PlayMove and TapStock answer. Its piles change only by those; the table, the
// solver's referee and the tests read them, and show or check what it says.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "rules/GameUtils.h"
#include "rules/MovePath.h"

namespace solitaire {

// The rule that a move would break; None when it breaks none. The table's tips explain the first four.
enum class BrokenRule {
  None,
  SameColorMove,          // onto a column: a card of the top card's colour
  CardValueNoContinuous,  // onto a column: a card that is not one rank below the top card
  NoAceFoundation,        // onto a foundation: more than one card, or not the next card of its suit, an ace first
  NoKingEmptyColumn,      // onto an empty column: a card that may not start one
  FaceDownTop,            // onto a pile whose top card lies face down: it takes nothing until that card turns up
  NoPile,                 // onto the stock or the waste, or nowhere
};

class Board {
 public:
  static constexpr int PILE_COUNT = GameUtils::PosId(GamePos::WasteA) + 1;
  using Piles = std::array<CardList, PILE_COUNT>;  // by pile id

  Board() = default;
  // A position as it stands, for the tests and tools that start from one.
  explicit Board(Piles piles) : piles_(std::move(piles)) {}

  // Lays a deal out afresh: columns of one to seven cards with the last face up, and the rest as the stock.
  void DealCards(CardSpan deal);
  void ClearGameCards() { *this = Board(); }

  static constexpr bool PosOK(GamePos pos) { return pos >= GamePos::FoundA && pos <= GamePos::WasteA; }

  // `pos` must be PosOK.
  const CardList& Pile(GamePos pos) const;
  const Piles& AllPiles() const { return piles_; }
  std::span<const CardList, GConstDefine::MAX_FOUND_NUM> Founds() const {
    return std::span(piles_).subspan<GameUtils::PosId(GamePos::FoundA), GConstDefine::MAX_FOUND_NUM>();
  }
  std::span<const CardList, GConstDefine::MAX_TABLE_NUM> Tables() const {
    return std::span(piles_).subspan<GameUtils::PosId(GamePos::TableA), GConstDefine::MAX_TABLE_NUM>();
  }
  const CardList& Stock() const { return Pile(GamePos::StockA); }  // its last card is the next one drawn
  const CardList& Waste() const { return Pile(GamePos::WasteA); }

  // The rules of what may lie on what: a run of `count` cards led by `card`, onto the pile `target` whose top card is
  // `top` (NO_CARD when it is empty). They read ranks and suits whichever way up the cards lie, as the hint search's
  // look-ahead needs of a card that a move would uncover; the board's own question is CheckMove.
  static constexpr BrokenRule Judge(GamePos target, int top, int card, size_t count) {
    using namespace GameUtils;
    const int rank = GetCardPoint(card);
    const bool isEmpty = GetCardPoint(top) == -1;
    if (IsFoundationPos(target)) {
      const bool follows = isEmpty ? rank == ACE : IsSameColor(card, top) && rank == GetCardPoint(top) + 1;
      return count == 1 && follows ? BrokenRule::None : BrokenRule::NoAceFoundation;
    }
    if (!IsTablePos(target)) return BrokenRule::NoPile;
    if (isEmpty) return rank == KING ? BrokenRule::None : BrokenRule::NoKingEmptyColumn;
    if (!IsAlternateColor(card, top)) return BrokenRule::SameColorMove;
    return rank == GetCardPoint(top) - 1 ? BrokenRule::None : BrokenRule::CardValueNoContinuous;
  }
  // Whether an empty column takes a run led by this card.
  static constexpr bool EmptyColumnTakes(int card) {
    return Judge(GamePos::TableA, NO_CARD, card, 1) == BrokenRule::None;
  }

  // The one judge of a move on this board: whether a run (bottom card first, not empty) may go onto `target`, and if
  // not, which rule it would break. Where the run comes from is the caller's business: a magic move takes any card.
  BrokenRule CheckMove(CardSpan run, GamePos target) const;

  // Whether no move is left that leads anywhere: no column or waste card that a pile takes, save runs that only trade
  // a parent for its twin, no stock to draw, and no king to move into an empty column. Waste cards count when a turn
  // of the waste would bring them on top, `drawCount` at a time.
  bool IsStuck(int drawCount) const;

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

 private:
  CardList& PileToChange(GamePos pos) { return piles_[GameUtils::PosId(pos)]; }

  Piles piles_;
};

}  // namespace solitaire
