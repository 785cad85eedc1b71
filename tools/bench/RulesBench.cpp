// The hint search and the deal database, against their targets.

#include <benchmark/benchmark.h>

#include "game/deals/DealDatabase.h"
#include "rules/HintManager.h"
#include "tools/bench/Scenarios.h"
#include "tools/dealgen/DealList.h"
#include "tools/dealgen/Solver.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire::bench {
namespace {

using namespace dealgen;

// Games that are half-way to a win.
std::vector<Referee> MidGames() {
  constexpr size_t GAMES = 200;
  std::vector<Referee> games;
  for (uint32_t seed = 0; games.size() < GAMES; ++seed) {
    const CardList deal = DealFromSeed(seed);
    const int drawCount = ListedDrawCount(static_cast<int>(seed));
    const std::optional<Solution> win = Solve(deal, drawCount, QUICK_SEARCH);
    if (!win) continue;
    Referee& game = games.emplace_back(deal, drawCount);
    for (const Action& action : std::span(*win).first(win->size() / 2)) game.Play(action);
  }
  return games;
}

double HintSearchMilliseconds() {
  constexpr int ROUNDS = 50;
  const std::vector<Referee> games = MidGames();
  Samples searches;
  for (int round = 0; round < ROUNDS; ++round) {
    for (const Referee& game : games) {
      searches.Time([&] { benchmark::DoNotOptimize(HintManager::GetHintPath(game.GetBoard(), game.GetHintMemory())); });
    }
  }
  return searches.Median();
}

}  // namespace

Figures MeasureRules() {
  constexpr int FETCHES = 100;
  constexpr int STRIDE = 7919;  // a prime, so that one fetch does not warm the next one's pages

  // A copy of the shipped database, as a player has it.
  const TemporaryFolder data;
  const DealDatabase database(ProgramFolder() / "../share/solitaire/Data/games_v1", data.Path() / "deals");
  database.Install();
  const auto fetch = [&](const std::string& query) {
    if (!database.Fetch(query)) throw std::runtime_error("no deal found");
  };
  Samples by_id;
  Samples at_random;
  for (int i = 0; i < FETCHES; ++i) {
    by_id.Time([&] { fetch(DealDatabase::QueryById(GConstDefine::FIRST_DEAL_ID + i * STRIDE % DEAL_COUNT)); });
    at_random.Time([&] { fetch(DealDatabase::QueryAtRandom(ListedDrawCount(i), false)); });
  }
  return {{"Hint search", HintSearchMilliseconds() * 1000, 50, "µs", "median over 200 mid-game boards"},
          {"Deal by id", by_id.Mean(), 1, "ms", "mean"},
          {"Random deal", at_random.Mean(), 40, "ms", "mean"}};
}

}  // namespace solitaire::bench
