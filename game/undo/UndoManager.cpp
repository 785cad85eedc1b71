#include "game/undo/UndoManager.h"

#include <algorithm>
#include <optional>

#include "game/flow/GameManager.h"
#include "game/flow/IQManager.h"
#include "game/flow/MoveAccount.h"
#include "table/cards/CardBehaviour.h"
#include "table/piles/HelperCardsController.h"
#include "table/piles/HidenCardsController.h"
#include "table/piles/Table.h"

namespace solitaire {
namespace {

using namespace GameUtils;

constexpr double UNDO_SECONDS = 0.6;

std::optional<AddScoreType> IQForUndo(const MovePath& move) {
  if (IsWastePos(move.source) && IsFoundationPos(move.target)) return AddScoreType::FoundToWaste;
  if (IsWastePos(move.source) && IsTablePos(move.target)) return AddScoreType::TableToWaste;
  if (IsTablePos(move.source) && IsFoundationPos(move.target)) return AddScoreType::FoundToTable;
  if (IsFoundationPos(move.source) && IsTablePos(move.target)) return AddScoreType::TableToFound;
  return std::nullopt;
}

void ReturnToStockOrWaste(CardViews cards, CardPile& home) {
  const bool is_draw = IsStockPos(home.Pos());
  // A draw is recorded from the top of the stock down, so its last card goes back first.
  if (is_draw) std::ranges::reverse(cards);
  for (CardBehaviour* card : cards) {
    Table::Pile(card->CardPos).Remove(*card);
    card->UnlockCard(!is_draw);
    home.Add(*card);
  }
  HidenCardsController::Instance().RefreshCards();
}

void TakeBack(const MovePath& move) {
  const CardViews cards = GameManager::Instance().FindCards(move.cards);
  CardPile& home = Table::Pile(move.source);
  if (IsStockPos(move.source) || IsWastePos(move.source)) return ReturnToStockOrWaste(cards, home);

  Table::TakeOff(cards);
  if (move.flipCard == FLIP && home.Top()) {
    home.Top()->UnlockCard(false);
    IQManager::Instance().ChangeScore(AddScoreType::UnFlipCard);
  }
  cards.front()->FlyTo(home, cards, {});
}

}  // namespace

void UndoManager::AddHistory(History history) {
  if (history_.size() == GConstDefine::MAX_HISTORY_COUNT) history_.pop_front();
  history_.push_back(std::move(history));
}

History UndoManager::GetLastHistory() {
  if (history_.empty()) return {};
  History last = std::move(history_.back());
  history_.pop_back();
  return last;
}

bool UndoManager::MayUndo() const {
  return IsReadyUndo() && GameManager::Instance().IsTakingMoves() && !HelperCardsController::Instance().IsHoldingCard();
}

void UndoManager::Undo() {
  if (!MayUndo()) return;
  MoveAccount::CountMove();
  undo_ = GameManager::Instance().CurrentDeal().StartRoutine(IEUndo());
}

Routine UndoManager::IEUndo() {
  const MovePath move = GetLastHistory().path;
  MoveAccount::Book(Scoring::ForUndo(move.source, move.target), move.source, move.target);
  IQManager::Instance().ChangeScore(AddScoreType::UseUndo);
  if (!move.Empty()) {
    if (GameData* board = GameManager::Instance().GetGameData()) board->TakeBack(move);
    TakeBack(move);
  }
  if (const auto iq = IQForUndo(move)) IQManager::Instance().ChangeScore(*iq);

  co_await Seconds(UNDO_SECONDS);
  co_await NextFrame();
  GameManager::Instance().CheckGameResult();
}

}  // namespace solitaire
