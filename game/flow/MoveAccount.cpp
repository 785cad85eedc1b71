/*
 * Passes the parts of one change on to the standard score, the coins and the Vegas score; a part
 * that is zero announces nothing. Booking does not count the move, which is left to CountMove.
 */
#include "game/flow/MoveAccount.h"

#include "foundation/events/GEvent.h"
#include "game/flow/CardTable.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/GameManager.h"
#include "game/flow/Helper.h"

namespace solitaire::MoveAccount {

void CountMove() { Events().Send(GEvent::Update_Move_Card_Info, ++GStaticDefine::Instance().GameMoves); }

void Book(const Scoring::Change& change, GamePos source, GamePos target) {
  if (change.standard != 0) Helper::AddScore(change.standard);
  if (change.coins != 0) {
    // If both piles are foundations, the source is taken.
    const GamePos foundation = GameUtils::IsFoundationPos(source) ? source : target;
    Notices().Send(ComChangeCoinEventArgv{.changeCnt = change.coins, .pos = TheTable().NextPosition(foundation)});
  }
  if (change.vegas != 0) GameManager::Instance().AddVegasScore(change.vegas);
}

}  // namespace solitaire::MoveAccount
