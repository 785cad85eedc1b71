// Lists of the cards on screen, and the way between them and lists of card codes.
#pragma once

#include <vector>

#include "rules/GameUtils.h"

namespace solitaire {

class CardBehaviour;

// A pile or a run, bottom card first. The views belong to the table.
using CardViews = std::vector<CardBehaviour*>;

namespace Helper {

// With their face-up bits.
CardList ReadPokersValue(const CardViews& views);
// One entry for each code, whichever way up; null where no view matches.
CardViews FindCardsFromCardSource(CardSpan codes, const CardViews& views);

}  // namespace Helper
}  // namespace solitaire
