/*
 * Keeps a bounded stack of moves and plays the newest one backwards as a routine. Undo marks and
 * counts the attempt, then IEUndo books the price, restores the game state and the table, and
 * stays active until the pause after it is over. MayUndo refuses a second undo during that time.
 */
#include "game/undo/UndoManager.h"

#include <optional>

#include "game/flow/CardTable.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/GameManager.h"
#include "game/flow/IQManager.h"
#include "game/flow/MoveAccount.h"

namespace solitaire {
namespace {

using namespace GameUtils;

constexpr double UNDO_SECONDS = 0.6;

// The score types are named in the direction of the undo: a move from waste to foundation, taken
// back, is FoundToWaste. Other pairs, such as table to table, bring no change of their own.
std::optional<AddScoreType> IQForUndo(const MovePath& move) {
  if (IsWastePos(move.source) && IsFoundationPos(move.target)) return AddScoreType::FoundToWaste;
  if (IsWastePos(move.source) && IsTablePos(move.target)) return AddScoreType::TableToWaste;
  if (IsTablePos(move.source) && IsFoundationPos(move.target)) return AddScoreType::FoundToTable;
  if (IsFoundationPos(move.source) && IsTablePos(move.target)) return AddScoreType::TableToFound;
  return std::nullopt;
}

}  // namespace

void UndoManager::AddHistory(History history) {
  // The fifty-first move pushes out the oldest.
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
  return !IsUndoing() && GameManager::Instance().IsTakingMoves() && !TheTable().IsCarryingCard();
}

void UndoManager::Undo() {
  if (!MayUndo()) return;
  GStaticDefine& game = GStaticDefine::Instance();
  game.IsUsedUndoInThisLevel = true;
  ++game.UseUndoCount;
  MoveAccount::CountMove();
  undo_ = GameManager::Instance().CurrentDeal().StartRoutine(IEUndo());
}

Routine UndoManager::IEUndo() {
  const MovePath move = GetLastHistory().path;
  MoveAccount::Book(Scoring::ForUndo(move.source, move.target), move.source, move.target);
  IQManager::Instance().ChangeScore(AddScoreType::UseUndo);
  if (!move.Empty()) {
    GameManager::Instance().TakeBack(move);
    TheTable().TakeBack(move);
  }
  if (const auto iq = IQForUndo(move)) IQManager::Instance().ChangeScore(*iq);

  co_await Seconds(UNDO_SECONDS);
  co_await NextFrame();
  GameManager::Instance().CheckGameResult();
}

}  // namespace solitaire
