// The real program, unchanged and in real time, watched from outside on a screen that is only in memory.
#include <fmt/core.h>

#include <fstream>
#include <thread>

#include "tools/bench/Scenarios.h"
#include "tools/bench/WatchedProgram.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire::bench {
namespace {

using namespace std::chrono_literals;

constexpr int LAUNCHES = 9;
constexpr auto UNTIL_DEALT = 7s;
constexpr auto UNTIL_STILL = 2s;
constexpr auto UNTOUCHED = 65s;  // the first hint shows by itself at 20 s, the idle countdown at 50 s
constexpr auto MINIMISED = 10s;

double FirstFrameMilliseconds(const std::string& name, const std::filesystem::path& home) {
  const double start = Milliseconds(CLOCK_MONOTONIC);
  const WatchedProgram program(name, home);
  return Milliseconds(CLOCK_MONOTONIC) - start;
}

Figure FirstFrame(const std::filesystem::path& home) {
  FirstFrameMilliseconds("bench_bare_window", home);  // brings Qt itself into memory
  const double first_ever = FirstFrameMilliseconds("solitaire", home);
  Samples game;
  Samples bare;
  for (int launch = 0; launch < LAUNCHES; ++launch) {
    bare.Add(FirstFrameMilliseconds("bench_bare_window", home));
    game.Add(FirstFrameMilliseconds("solitaire", home));
  }
  return {"First frame, against a bare window", game.Median() / bare.Median(), 2, "×",
          fmt::format("{:.0f} ms against {:.0f} ms; the very first launch {:.0f} ms", game.Median(), bare.Median(),
                      first_ever)};
}

}  // namespace

Figures MeasureProgram() {
  const TemporaryFolder home;
  Figures figures = {FirstFrame(home.Path())};

  WatchedProgram game("solitaire", home.Path());
  const auto watch_after = [&](ProbeOrder order, std::chrono::seconds watch) {
    game.Order(order);
    std::this_thread::sleep_for(UNTIL_STILL);
    game.TakeFrameCount();
    const double before = game.CpuMilliseconds();
    std::this_thread::sleep_for(watch);
    const double percent = 100 * (game.CpuMilliseconds() - before) / (watch / 1.0ms);
    return std::pair(percent, game.TakeFrameCount());
  };
  for (auto waited = 0s; waited < UNTIL_DEALT; ++waited) {
    std::this_thread::sleep_for(1s);
    game.TakeFrameCount();  // unread, they would fill the socket and hold the game up
  }

  // The first move starts the game's clock.
  const auto [cpu, frames] = watch_after(ProbeOrder::TapStock, UNTOUCHED);
  figures.push_back({"CPU of an untouched table over 65 s", cpu, 2, "% of a core",
                     fmt::format("all threads; {} frames, through the auto-hint and the idle countdown", frames)});
  const auto [hidden_cpu, hidden_frames] = watch_after(ProbeOrder::Minimise, MINIMISED);
  figures.push_back({"Frames of a minimised window", double(hidden_frames), 0, "",
                     fmt::format("in {} s, at {:.2f} % of a core", MINIMISED.count(), hidden_cpu)});
  figures.push_back({"Resident memory, first game", game.PeakMegabytes(), 130, "MB", "the peak, with sound"});
  return figures;
}

}  // namespace solitaire::bench
