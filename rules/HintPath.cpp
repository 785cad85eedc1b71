/*
 * Folds each reported move into the state the hint search reads: the last column move and the
 * current run of draws.
 */
#include "rules/HintPath.h"

namespace solitaire {

void HintMemory::RecordMove(GamePos source, GamePos target, const CardList& cards) {
  if (GameUtils::IsTablePos(source) || GameUtils::IsTablePos(target)) {
    lastPath = {.From = {.Source = source, .MoveCards = cards}, .Target = target};
  }
  if (!GameUtils::IsStockPos(source)) {
    hintStock = {};
    return;
  }
  // Set by the first draw only, so later draws keep the card where the run began.
  if (!hintStock.Hint && !cards.empty()) hintStock.StartPoker = GameUtils::RemoveVisible(cards.front());
  hintStock.Hint = true;
  ++hintStock.Index;
}

}  // namespace solitaire
