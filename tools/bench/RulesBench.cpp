// The hint search and the deal database, against their targets.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "game/deals/DealDatabase.h"
#include "game/rules/HintManager.h"
#include "tools/dealgen/DealList.h"
#include "tools/dealgen/Solver.h"

namespace solitaire {
namespace {

namespace fs = std::filesystem;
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

void HintSearch(benchmark::State& state) {
  static const std::vector<Referee> games = MidGames();
  std::vector<double> microseconds;
  for (auto _ : state) {
    const Referee& game = games[microseconds.size() % games.size()];
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(HintManager::GetHintPath(game.GetBoard(), game.GetHintMemory()));
    microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  const auto median = microseconds.begin() + std::ssize(microseconds) / 2;
  std::ranges::nth_element(microseconds, median);
  state.counters["median_us"] = *median;
  state.SetLabel("target: median at most 50 us");
}
BENCHMARK(HintSearch)->Unit(benchmark::kMicrosecond);

// Times the queries on a copy of the shipped database, as a player has it.
void FetchDeals(benchmark::State& state, std::string (*queryNumber)(int)) {
  const fs::path prefix = fs::canonical("/proc/self/exe").parent_path().parent_path();
  const fs::path copy = fs::temp_directory_path() / ("solitaire-bench-deals-" + std::to_string(getpid()));
  const DealDatabase database(prefix / "share/solitaire/Data/games_v1", copy);
  database.Install();
  int count = 0;
  for (auto _ : state) {
    if (!database.Fetch(queryNumber(count++ % DEAL_COUNT))) state.SkipWithError("no deal found");
  }
  fs::remove(copy);
}

void DealById(benchmark::State& state) {
  FetchDeals(state, [](int number) {
    constexpr int STRIDE = 7919;  // a prime, so that one fetch does not warm the next one's pages
    return DealDatabase::QueryById(GConstDefine::FIRST_DEAL_ID + number * STRIDE % DEAL_COUNT);
  });
  state.SetLabel("target: at most 1 ms");
}
BENCHMARK(DealById)->Unit(benchmark::kMillisecond);

void RandomDeal(benchmark::State& state) {
  FetchDeals(state, [](int number) { return DealDatabase::QueryAtRandom(ListedDrawCount(number), false); });
  state.SetLabel("target: at most 40 ms");
}
BENCHMARK(RandomDeal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace solitaire
