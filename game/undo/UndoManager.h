// The last fifty moves of the game, and taking back the newest. An undo counts as a move and has its price even when
// there is nothing to take back.
#pragma once

#include <deque>

#include "engine/core/Singleton.h"
#include "engine/time/Routine.h"
#include "rules/MovePath.h"

namespace solitaire {

namespace GConstDefine {
inline constexpr int MAX_HISTORY_COUNT = 50;  // moves that can be undone
}  // namespace GConstDefine

class UndoManager final : public Singleton<UndoManager> {
 public:
  void AddHistory(History history);
  void ResetHistory() { history_.clear(); }

  // Whether an undo may run now: the player may move, no card is in the air and the last undo is over. The one answer
  // to that question, which the button, Ctrl+Z and the tests ask; Undo is ignored unless it holds.
  bool MayUndo() const;
  // Takes back the newest move when MayUndo holds, and only then marks the deal as one in which undo was used.
  void Undo();
  // An undo is still playing out. What waits for the table to come to rest asks this; whether to undo is MayUndo's.
  bool IsUndoing() const { return undo_.IsActive(); }

 private:
  // Removes and answers the newest entry; an empty one when there is none.
  History GetLastHistory();
  Routine IEUndo();

  std::deque<History> history_;
  Job undo_;
};

}  // namespace solitaire
