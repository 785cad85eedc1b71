// Picks the shipped deals, and checks them again.
#pragma once

#include <optional>
#include <string>

#include "tools/dealgen/DealList.h"

namespace solitaire::dealgen {

// The new player's deals, and the daily challenge's fallback, are won by simply following the hints.
bool NeedsEasyDeal(int id);

// Searches seeds of the id's own for a deal that the solver wins in both draw counts.
ListedDeal MakeDeal(int id);

// Solves a row of the database again in both draw counts and replays the wins by the game's rules, and checks what the
// row says of the win and of its draw count. Answers what is wrong with it, if anything.
std::optional<std::string> FindFault(const LevelData& row);

}  // namespace solitaire::dealgen
