/*
 * Plays actions on a board and keeps two records beside it: the hint memory, which the next hint
 * is worked out from, and the tally. Drags, chained moves and stock taps change the board in
 * different ways, but all of them end in Count, so the records stay in step with the board. Replay
 * and WinByHints each start a fresh Referee and differ in where the next action comes from.
 */
#include "tools/dealgen/Referee.h"

#include <algorithm>

#include "rules/HintManager.h"
#include "rules/Scoring.h"

namespace solitaire::dealgen {

using namespace GameUtils;

Referee::Referee(CardSpan deal, int drawCount) : drawCount_(drawCount) { board_.DealCards(deal); }

bool Referee::Play(const Action& action) {
  if (action.IsStockTap()) return TapStock();
  std::optional<MovePath> move = FindMove(action);
  if (!move) return false;
  while (move) {
    Move(*move);
    // NextChainMove is asked again after each card that lands on a foundation; a move to a column
    // ends the loop after one pass.
    move = IsFoundationPos(move->target) ? board_.NextChainMove() : std::nullopt;
  }
  return true;
}

bool Referee::PlayFirstHint() {
  const std::vector<HintPath> hints = HintManager::GetHintPath(board_, hints_);
  if (hints.empty()) return false;
  const HintPath& hint = hints.front();
  if (hint.StockAction != HintStockAction::None) return TapStock();
  // An action names its card by the plain code, so the visible mark comes off here and FindMove
  // puts it back for the search.
  return Play({RemoveVisible(hint.From.MoveCards.front()), hint.Target});
}

bool Referee::TapStock() {
  const MovePath tap = board_.TapStock(drawCount_);
  if (tap.Empty()) return false;
  Count(tap);
  // Looked at after the tap, so the tap that takes the last card of the stock is the one that
  // counts.
  if (board_.Stock().empty()) ++hints_.flipBottomCardCount;
  return true;
}

std::optional<MovePath> Referee::FindMove(const Action& action) const {
  for (int id = 0; id <= PosId(GamePos::WasteA); ++id) {
    const auto source = static_cast<GamePos>(id);
    const CardList& pile = board_.Pile(source);
    // The run is the card and all that lies on it. A pile without the card gives an empty run.
    const CardList run(std::ranges::find(pile, AddVisible(action.card, true)), pile.end());
    // Only a column lets go of a card that is covered.
    if (run.size() > 1 && !IsTablePos(source)) break;
    for (const MovePath& move : board_.CheckMovePaths(source, run)) {
      if (move.target == action.target) return move;
    }
  }
  return std::nullopt;
}

void Referee::Move(const MovePath& move) { Count(board_.PlayMove(move.source, move.target, move.cards)); }

void Referee::Count(const MovePath& move) {
  hints_.RecordMove(move.source, move.target, move.cards);
  ++tally_.moves;
  if (IsWastePos(move.source) && IsTablePos(move.target)) ++tally_.wasteToColumn;
  if (IsWastePos(move.source) && IsFoundationPos(move.target)) ++tally_.wasteToFoundation;
  if (IsFoundationPos(move.source)) ++tally_.foundationToColumn;
  tally_.score = Scoring::AddStandard(tally_.score, Scoring::ForMove(move).standard);
}

std::optional<Tally> Replay(CardSpan deal, int drawCount, const Solution& solution) {
  Referee referee(deal, drawCount);
  const bool isLegal = std::ranges::all_of(solution, [&](const Action& action) { return referee.Play(action); });
  if (!isLegal || !referee.GetBoard().IsAllCollected()) return std::nullopt;
  return referee.GetTally();
}

std::optional<Tally> WinByHints(CardSpan deal, int drawCount, int moveLimit) {
  Referee referee(deal, drawCount);
  while (!referee.GetBoard().IsAllCollected()) {
    // The limit is checked after the hint and its chain: with a limit of 100, a win in 100 moves
    // counts, and a hint that ends on 101 fails even if it wins.
    if (!referee.PlayFirstHint() || referee.GetTally().moves > moveLimit) return std::nullopt;
  }
  return referee.GetTally();
}

}  // namespace solitaire::dealgen
