// The shipped deals in the form that is committed: one line "seed moves score" for each id, from FIRST_DEAL_ID up.
// The seed gives the cards; the moves and the standard score are those of the solver's win in the listed draw count.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "game/rules/Deal.h"
#include "tools/dealgen/Referee.h"

namespace solitaire::dealgen {

inline constexpr int DEAL_COUNT = GConstDefine::LAST_DEAL_ID - GConstDefine::FIRST_DEAL_ID + 1;

struct ListedDeal {
  int id = 0;
  uint32_t seed = 0;
  Tally win;
};

// Changing this shuffle invalidates the list.
CardList DealFromSeed(uint32_t seed);

// Every deal can be won in both draw counts; this is the one for which the database offers it at random.
constexpr int ListedDrawCount(int id) { return id % 2 == 1 ? DRAW_ONE : DRAW_THREE; }

// The deal's row of the database.
LevelData ToLevelData(const ListedDeal& deal);

// Throws std::runtime_error for a line that is not three numbers.
std::vector<ListedDeal> ReadDealList(std::istream& in);
void WriteDealList(const std::vector<ListedDeal>& deals, std::ostream& out);

}  // namespace solitaire::dealgen
