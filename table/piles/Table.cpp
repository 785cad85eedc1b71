/*
 * Maps a table position to its pile object, and uses that mapping both to take runs out and to lay
 * the table out again. No pile is stored here: the foundations, columns, stock and waste belong to
 * three controllers that the constructor adds to the node. A change of hand runs in a fixed order:
 * cards in motion are settled, the arrangement is switched, the move distances are measured from
 * the new anchors, and the cards are laid out last.
 */
#include "table/piles/Table.h"

#include "game/flow/GameManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/cards/CardDeck.h"
#include "table/effects/HintCardsController.h"
#include "table/piles/HelperCardsController.h"
#include "table/piles/HidenCardsController.h"
#include "table/piles/PileLayout.h"
#include "table/piles/PlayingCardsController.h"
#include "table/piles/ResultCardsController.h"

namespace solitaire {
namespace {

using namespace GameUtils;

// The longest move ends this many world units below the start of the farthest column.
constexpr double LONGEST_MOVE_DEPTH = 11.35;

}  // namespace

Table::Table(const Node& node) : Component(node) {
  node.Add<PlayingCardsController>();
  node.Add<ResultCardsController>();
  node.Add<HidenCardsController>();
  Attach<HelperCardsController>("DragLayer");
  Attach<HintCardsController>("HolderHintCards");
}

Table::~Table() {
  GameManager::Instance().OnTableDestroyed();
  // The deck is asked for only while it exists, so that tearing the table down does not depend on
  // which of the two goes first.
  if (CardDeck::Exists()) CardDeck::Instance().OnTableDestroyed();
}

// Foundations and columns are tested first; whatever is left and is not the stock comes out as the
// waste.
CardPile& Table::Pile(GamePos pos) {
  if (IsFoundationPos(pos)) return ResultCardsController::Instance().Foundation(FoundationIndex(pos));
  if (IsTablePos(pos)) return PlayingCardsController::Instance().Column(TableIndex(pos));
  return IsStockPos(pos) ? HidenCardsController::Instance().Stock() : HidenCardsController::Instance().Waste();
}

// `run` must not be empty, and its cards must share one pile, since the first card's position
// alone picks the pile.
void Table::TakeOff(const CardViews& run) {
  CardPile& pile = Pile(run.front()->CardPos);
  // Only magic pulls a card out from under others.
  const bool leaves_gap = pile.Top() != run.back();
  // The gap test above has to come before this loop: once the run is gone, the pile's top is a
  // different card and can no longer be compared with the run's last.
  for (const CardBehaviour* card : run) pile.Remove(*card);
  if (run.front()->IsCardOnHidenHolder()) {
    HidenCardsController::Instance().RefreshCards();
  } else if (leaves_gap) {
    // Cards that lay above the gap have to move up. A run taken from the top leaves the others
    // where they belong, so it needs no sorting.
    Helper::SortUnlockedCards(pile);
  }
}

void Table::UpdatePortrait(bool isRightHand) {
  // Whatever is in the air is heading for a place of the old arrangement.
  for (CardBehaviour* card : CardDeck::Instance().GetAllCards()) {
    card->CancelDrag();
    card->CompleteAni();
  }

  // This goes before the measuring, which reads the anchors' positions.
  node().Set("rightHanded", isRightHand);
  UpdataCardMoveDistance(isRightHand);
  ResortCards();
}

void Table::UpdataCardMoveDistance(bool isRightHand) {
  const auto place = [](GamePos pos) { return Pile(pos).Anchor().Position(); };
  const Vec2 outer_foundation = place(isRightHand ? GamePos::FoundA : GamePos::FoundD);
  const Vec2 farthest_column = place(isRightHand ? GamePos::TableG : GamePos::TableA);
  // y grows upward, so the depth is subtracted: a column anchored at y 2 gives an end point at 2 -
  // 11.35 = -9.35.
  GameManager::Instance().SetMoveDistances(Distance(place(GamePos::FoundA), place(GamePos::FoundB)),
                                           Distance(outer_foundation, farthest_column - Vec2{0, LONGEST_MOVE_DEPTH}));
}

void Table::ResortCards() {
  PlayingCardsController::Instance().SortCards();
  ResultCardsController::Instance().SortCards();
  HidenCardsController::Instance().RefreshCards();
  GameManager::Instance().DisableHintGame();
}

}  // namespace solitaire
