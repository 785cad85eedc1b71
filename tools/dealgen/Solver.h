// Finds a win for a deal as the game plays it: with the foundation chain, and with neither undo nor magic.
//
// A depth-first search that sees the face-down cards and visits no position twice. It is deterministic, and a higher
// limit never changes the win that a lower one finds. Finding nothing does not prove that there is no win.
#pragma once

#include <optional>

#include "tools/dealgen/Solution.h"

namespace solitaire::dealgen {

// Positions to visit before giving up. Every shipped deal is won within the quick limit.
inline constexpr int QUICK_SEARCH = 20'000;
inline constexpr int THOROUGH_SEARCH = 5'000'000;

// `deal` is 52 different cards; `drawCount` is DRAW_ONE or DRAW_THREE.
std::optional<Solution> Solve(CardSpan deal, int drawCount, int positionLimit);

}  // namespace solitaire::dealgen
