// The shipped deals in the form that is committed: one line "seed moves wasteToColumn wasteToFoundation
// foundationToColumn" for each id, from FIRST_DEAL_ID up. The seed gives the cards; the rest describes the solver's win
// in the listed draw count: its moves, and those of them that the scoring prices apart. The win's standard score is
// worked out from them with the rules' own prices when the list is read, so a change of a price changes no line.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "rules/Deal.h"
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

// The standard score of a win with these counts: every card ends on a foundation and every face-down card is turned
// up on the way. As the game counts it when the score never has to be held at zero.
int WinScore(const Tally& counts);

// The deal's row of the database.
LevelData ToLevelData(const ListedDeal& deal);

// Throws std::runtime_error for a line that is not five numbers.
std::vector<ListedDeal> ReadDealList(std::istream& in);
void WriteDealList(const std::vector<ListedDeal>& deals, std::ostream& out);

}  // namespace solitaire::dealgen
