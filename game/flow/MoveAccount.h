// The bookkeeping that moves and undos share.
#pragma once

#include "rules/Scoring.h"

namespace solitaire::MoveAccount {

// Adds one to the move counter and announces it.
void CountMove();

// Applies a change of the scores and the coins. Coins show at whichever of the two piles is a foundation.
void Book(const Scoring::Change& change, GamePos source, GamePos target);

}  // namespace solitaire::MoveAccount
