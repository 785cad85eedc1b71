#include "tools/dealgen/DealMaker.h"

#include <algorithm>

#include "tools/dealgen/Solver.h"

namespace solitaire::dealgen {
namespace {

constexpr int LONGEST_EASY_WIN = 125;  // moves

bool IsEasy(CardSpan cards) {
  return WinByHints(cards, DRAW_THREE, LONGEST_EASY_WIN) && WinByHints(cards, DRAW_ONE, LONGEST_EASY_WIN);
}

// The win in the listed draw count, provided that there is one in the other too.
std::optional<Tally> WinInBothDrawCounts(CardSpan cards, int id) {
  std::optional<Tally> listed;
  // Draw three fails more often, so it goes first.
  for (const int drawCount : {DRAW_THREE, DRAW_ONE}) {
    const std::optional<Solution> solution = Solve(cards, drawCount, QUICK_SEARCH);
    const std::optional<Tally> win = solution ? Replay(cards, drawCount, *solution) : std::nullopt;
    if (!win) return std::nullopt;
    if (drawCount == ListedDrawCount(id)) listed = win;
  }
  return listed;
}

}  // namespace

bool NeedsEasyDeal(int id) {
  return id == GConstDefine::FIRST_DEAL_ID || std::ranges::count(GConstDefine::NewPlayerGameDataLevel, id) > 0;
}

ListedDeal MakeDeal(int id) {
  // Stepping by the number of deals keeps the seeds of different ids apart, whatever order they are made in.
  for (auto seed = static_cast<uint32_t>(id - GConstDefine::FIRST_DEAL_ID);; seed += DEAL_COUNT) {
    const CardList cards = DealFromSeed(seed);
    if (NeedsEasyDeal(id) && !IsEasy(cards)) continue;
    if (const std::optional<Tally> win = WinInBothDrawCounts(cards, id)) return {id, seed, *win};
  }
}

std::optional<std::string> FindFault(const LevelData& row) {
  const std::optional<CardList> cards = ParseDeal(row.deck);
  if (!cards) return "not 52 different cards";
  const std::optional<Tally> win = WinInBothDrawCounts(*cards, row.id);
  if (!win) return "not won in both draw counts";
  const LevelData listed = ToLevelData({.id = row.id, .win = *win});
  if (row.m_step != listed.m_step || row.time != listed.time || row.m_score != listed.m_score) {
    return "listed with another win than the solver's";
  }
  if (row.is3Card != listed.is3Card) return "listed for the wrong draw count";
  if (row.isVegas || !row.isWin) return "not listed as a winnable normal deal";
  if (NeedsEasyDeal(row.id) && !IsEasy(*cards)) return "not won by following the hints";
  return std::nullopt;
}

}  // namespace solitaire::dealgen
