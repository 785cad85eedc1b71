// The real program, unchanged and in real time, watched from outside on a screen that is only in memory.
#include <fmt/core.h>

#include <ctime>
#include <fstream>
#include <span>
#include <thread>

#include "engine/storage/PreferenceStore.h"
#include "foundation/prefs/Contains.h"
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
constexpr int YEARS_OF_KEYS = 10;
constexpr int DAYS_A_YEAR = 365;
constexpr std::size_t KEYS_A_DAY = 5;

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

// A data folder that an older version of the game kept for ten years, with five keys of each day, as a daily player
// leaves them.
void KeepTenYearsOfDays(const std::filesystem::path& home) {
  const std::filesystem::path data = home / "solitaire";
  std::filesystem::create_directories(data);
  std::filesystem::permissions(data, std::filesystem::perms::owner_all);
  PreferenceStore preferences(data / "preferences.sqlite");
  const DateTime today = DateTime::FromUnixSeconds(std::time(nullptr));
  for (int day = 2; day < YEARS_OF_KEYS * DAYS_A_YEAR; ++day) {
    const std::string date = std::to_string(today.AddDays(-day).DateNumber());
    for (const std::string_view key : std::span(Contains::DAY_KEYS).first(KEYS_A_DAY)) {
      preferences.SetInt(std::string(key) + date, 1);
    }
  }
  if (!preferences.Commit()) throw std::runtime_error("cannot write the preferences of ten years");
}

// The median of the launches after the first on either folder, and the first launch on the old one, which lets its
// days go; against a folder of one earlier launch.
Figure FirstFrameAfterYears() {
  const TemporaryFolder fresh;
  const TemporaryFolder old;
  KeepTenYearsOfDays(old.Path());
  FirstFrameMilliseconds("solitaire", fresh.Path());
  const double first_on_old = FirstFrameMilliseconds("solitaire", old.Path());
  Samples on_fresh;
  Samples on_old;
  for (int launch = 0; launch < LAUNCHES; ++launch) {
    on_fresh.Add(FirstFrameMilliseconds("solitaire", fresh.Path()));
    on_old.Add(FirstFrameMilliseconds("solitaire", old.Path()));
  }
  return {
      "First frame on ten years' keys, against a fresh folder", on_old.Median() / on_fresh.Median(), 1.1, "×",
      fmt::format("{:.0f} ms against {:.0f} ms; {} keys of days gone, and the launch that lets them go {:.0f} ms",
                  on_old.Median(), on_fresh.Median(), (YEARS_OF_KEYS * DAYS_A_YEAR - 2) * KEYS_A_DAY, first_on_old)};
}

}  // namespace

Figures MeasureProgram() {
  const TemporaryFolder home;
  Figures figures = {FirstFrame(home.Path()), FirstFrameAfterYears()};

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
