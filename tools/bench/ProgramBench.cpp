// The real program, unchanged and in real time, watched from outside on a screen that is only in memory.
#include <fmt/core.h>

#include <fstream>
#include <thread>

#include "tools/bench/Child.h"
#include "tools/bench/Scenarios.h"
#include "tools/bench/outside/Probe.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire::bench {
namespace {

using namespace std::chrono_literals;

constexpr int LAUNCHES = 9;
constexpr auto UNTIL_DEALT = 7s;
constexpr auto UNTIL_STILL = 2s;
constexpr auto WATCH = 10s;  // over before the first hint shows by itself

class WatchedProgram {
 public:
  // Returns with the program's first frame. Whatever it keeps, it keeps in `home`.
  WatchedProgram(const std::string& name, const std::filesystem::path& home)
      : child_({ProgramFolder() / name}, Environment(home)) {
    NextFrames();
  }

  void Order(ProbeOrder order) const { child_.Write(static_cast<char>(order)); }
  std::size_t TakeFrameCount() const {
    std::size_t frames = 0;
    while (child_.HasOutput()) frames += NextFrames();
    return frames;
  }
  double CpuMilliseconds() const {
    clockid_t clock{};
    ::clock_getcpuclockid(child_.Id(), &clock);
    return Milliseconds(clock);
  }
  double PeakMegabytes() const { return StatusMegabytes(std::to_string(child_.Id()), "VmHWM"); }

 private:
  static std::map<std::string, std::string> Environment(const std::filesystem::path& home) {
    std::ofstream(home / "screen.json") << R"({"screens": [{"name": "desk", "width": 2560, "height": 1440}]})";
    return {{"LD_PRELOAD", ProgramFolder() / "bench_probe.so"},
            {"QT_QPA_PLATFORM", "offscreen:configfile=" + (home / "screen.json").string()},
            {"QT_QUICK_BACKEND", "software"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"XDG_CACHE_HOME", home},
            {"XDG_CONFIG_HOME", home},
            {"XDG_DATA_HOME", home},
            {"XDG_RUNTIME_DIR", home}};
  }

  std::size_t NextFrames() const {
    const std::size_t frames = child_.Read().size();
    if (frames == 0) throw std::runtime_error("the watched program has ended");
    return frames;
  }

  Child child_;
};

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
  return {"First frame, against a bare window", game.Median() / bare.Median(), 3, "×",
          fmt::format("{:.0f} ms against {:.0f} ms; the very first launch {:.0f} ms", game.Median(), bare.Median(),
                      first_ever)};
}

}  // namespace

Figures MeasureProgram() {
  const TemporaryFolder home;
  Figures figures = {FirstFrame(home.Path())};

  const WatchedProgram game("solitaire", home.Path());
  const auto watch_after = [&](ProbeOrder order) {
    game.Order(order);
    std::this_thread::sleep_for(UNTIL_STILL);
    game.TakeFrameCount();
    const double before = game.CpuMilliseconds();
    std::this_thread::sleep_for(WATCH);
    const double percent = 100 * (game.CpuMilliseconds() - before) / (WATCH / 1.0ms);
    return std::pair(percent, game.TakeFrameCount());
  };
  for (auto waited = 0s; waited < UNTIL_DEALT; ++waited) {
    std::this_thread::sleep_for(1s);
    game.TakeFrameCount();  // unread, they would fill the socket and hold the game up
  }

  const auto [cpu, frames] = watch_after(ProbeOrder::TapStock);  // the first move starts the game's clock
  figures.push_back({"CPU of an untouched table", cpu, 2, "% of a core",
                     fmt::format("all threads; {} frames in {} s", frames, WATCH.count())});
  const auto [hidden_cpu, hidden_frames] = watch_after(ProbeOrder::Minimise);
  figures.push_back({"Frames of a minimised window", double(hidden_frames), 0, "",
                     fmt::format("in {} s, at {:.2f} % of a core", WATCH.count(), hidden_cpu)});
  figures.push_back({"Resident memory, first game", game.PeakMegabytes(), 130, "MB", "the peak, with sound"});
  return figures;
}

}  // namespace solitaire::bench
