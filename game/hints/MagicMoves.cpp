// The game controller's magic: up to two moves, each searched for on the board that the one before has left.
#include "foundation/log/RuvoLog.h"
#include "game/flow/CardTable.h"
#include "game/flow/GameManager.h"
#include "rules/MagicSearch.h"

namespace solitaire {
namespace {

constexpr int MOVES_PER_USE = 2;

}  // namespace

void GameManager::DoMagic() {
  if (!game_data_ || !IsTakingMoves()) return;
  CancelDrags();
  DisableHintGame();
  current_deal_.StartRoutine(Magic());
}

Routine GameManager::Magic() {
  is_using_magic_ = true;
  // A card in the air has not yet turned up the one that it uncovered.
  QWaitUntil landed([] { return !TheTable().IsCarryingCard(); });
  co_await landed;

  for (int times = 1; times <= MOVES_PER_USE && IsGameReady(); ++times) {
    const std::optional<MagicMove> move = FindMagicMove(game_data_->GetBoard());
    if (!move) break;
    for (const std::string& line : move->logLines) RuvoLog::Log(*this, "GamePlay", "{0}", line);

    bool isMagicing = true;
    TheTable().PlayMagic(move->path, times, [&isMagicing] { isMagicing = false; });
    QWaitUntil played([&isMagicing] { return !isMagicing; });
    co_await played;
  }
  is_using_magic_ = false;
}

}  // namespace solitaire
