// The hint search. It rates every legal move by what it achieves (see HintPriority) and, unless one of them is plainly
// good, rates them again by the best move that each makes possible.
#pragma once

#include <vector>

#include "rules/Board.h"
#include "rules/HintPath.h"

namespace solitaire {

struct HintOptions {
  bool isVegas = false;         // the stock is gone through only once
  bool isUseFromHasK = false;   // an emptied column counts only while a run on face-down cards could take it
  bool autoCollection = false;  // only the best moves; and only top cards, once every column card is face up
};

namespace HintManager {

// The card moves worth making, best first; failing those, one stock action; failing that, nothing.
std::vector<HintPath> GetHintPath(const Board& board, const HintMemory& memory, const HintOptions& options = {});

// The hints for auto-collection, which can play only single cards and stock actions. Until the game is won at least one
// of them is such a move, even when all the moves worth hinting are runs.
std::vector<HintPath> GetCollectPaths(const Board& board, const HintMemory& memory, bool isVegas);

// Whether drawing, or turning the waste over, can still show the player something.
bool HasStockAction(const Board& board, const HintMemory& memory, bool isVegas);

}  // namespace HintManager
}  // namespace solitaire
