// The search behind the magic move, which fetches a card the player cannot reach and puts it where it fits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/HintPath.h"

namespace solitaire {

struct MagicMove {
  HintPath path;                      // From.Source, the one card in From.MoveCards, and Target: all piles by their ids
  bool toTable = false;               // the target is a column, not a foundation
  std::vector<std::string> logLines;  // where the card was found, for the log tag "GamePlay"
};

// In order of preference: a face-down column card onto a column, a waste or stock card onto a column, any card onto the
// shortest foundation. Columns with the highest top card are served first.
std::optional<MagicMove> FindMagicMove(const Board& board);

}  // namespace solitaire
