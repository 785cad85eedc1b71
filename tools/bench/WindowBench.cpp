// The real program in a real window, drawn as it chooses to draw on this machine: an untouched table over the auto-hint
// and the idle countdown, and a new player's first win, played to its end through the celebration and every panel.
// Each beside its bare counterpart in the same window system. Without $DISPLAY it starts an Xvfb of its own.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/storage/PreferenceStore.h"
#include "rules/Deal.h"
#include "tools/bench/Scenarios.h"
#include "tools/bench/WatchedProgram.h"
#include "tools/dealgen/Solver.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto UNTIL_DEALT = 7s;
constexpr auto STILL = 60s;
constexpr auto IDLE = 65s;         // the first hint shows by itself at 20 s, the idle countdown at 50 s
constexpr auto AUTO_HINTED = 90s;  // the automatic hint shows by itself at 20, 40, 60 and 80 s
constexpr auto PATIENCE = 240s;
constexpr double FRAME_MILLISECONDS = 1000.0 / 60;
constexpr double GHOST_FRAME_MILLISECONDS = 34;  // the ghost steps thirty times a second
const char* const SCREEN = "2560x1440x24";

// An X display: the one that $DISPLAY names, or an Xvfb started for the run.
class Display {
 public:
  Display() {
    if (const char* display = std::getenv("DISPLAY"); display && *display) {
      name_ = display;
      return;
    }
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    server_ = ::fork();
    if (server_ == 0) {
      ::close(ends[0]);
      const std::string descriptor = std::to_string(ends[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", SCREEN, "-nolisten", "tcp", nullptr);
      std::_Exit(EXIT_FAILURE);
    }
    ::close(ends[1]);
    std::array<char, 16> number{};
    const ssize_t count = ::read(ends[0], number.data(), number.size() - 1);
    ::close(ends[0]);
    if (count <= 0) throw std::runtime_error("there is no $DISPLAY, and Xvfb does not start (apt-get install xvfb)");
    name_ = ":" + std::string(number.data(), static_cast<std::size_t>(count));
    while (!name_.empty() && name_.back() == '\n') name_.pop_back();
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() {
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  pid_t server_ = -1;
};

struct Report {
  long frames = 0;
  long longest_gap_us = 0;
  std::string api;
  long ghost_frames = 0;
  long ghost_us = 0;
  long ghost_gap_us = 0;
};

Report AskReport(WatchedProgram& program) {
  program.Order(ProbeOrder::Report);
  for (;;) {
    std::istringstream line(program.NextLine(10s));
    std::string kind;
    Report report;
    line >> kind >> report.frames >> report.longest_gap_us >> report.api >> report.ghost_frames >> report.ghost_us >>
        report.ghost_gap_us;
    if (kind == "R") return report;
  }
}

std::string LoadAverage() {
  std::string one;
  std::ifstream("/proc/loadavg") >> one;
  return one;
}

void Wait(WatchedProgram& program, std::chrono::seconds seconds) {
  for (auto waited = 0s; waited < seconds; ++waited) {
    std::this_thread::sleep_for(1s);
    program.TakeFrameCount();  // unread, they would fill the socket and hold the program up
  }
}

double CpuPercent(double milliseconds, std::chrono::seconds over) { return 100 * milliseconds / (over / 1.0ms); }

struct Share {
  double cpu = 0;
  double wakes = 0;       // of all the threads that live throughout
  double main_wakes = 0;  // of the thread that runs the loop
};

// Each one's share of a core and wakeups a second over the same time.
std::vector<Share> Watch(const std::vector<WatchedProgram*>& programs, std::chrono::seconds over) {
  std::vector<double> cpu;
  std::vector<std::map<int, long>> switches;
  for (const WatchedProgram* program : programs) {
    cpu.push_back(program->CpuMilliseconds());
    switches.push_back(program->ContextSwitches());
  }
  for (auto waited = 0s; waited < over; ++waited) {
    std::this_thread::sleep_for(1s);
    for (WatchedProgram* program : programs) program->TakeFrameCount();
  }
  std::vector<Share> shares;
  const double seconds = over / 1.0s;
  for (std::size_t i = 0; i < programs.size(); ++i) {
    long woken = 0;
    long main_woken = 0;
    for (const auto& [thread, count] : programs[i]->ContextSwitches()) {
      const auto before = switches[i].find(thread);
      if (before == switches[i].end()) continue;
      woken += count - before->second;
      if (thread == programs[i]->Id()) main_woken = count - before->second;
    }
    shares.push_back({CpuPercent(programs[i]->CpuMilliseconds() - cpu[i], over), double(woken) / seconds,
                      double(main_woken) / seconds});
  }
  return shares;
}

// The table as dealt, with the automatic hint switched off and nothing touched, beside a bare window: nothing moves in
// either, so neither should draw or wake more than what it shows asks.
Figures StillTable(const Display& display) {
  const TemporaryFolder home;
  const std::filesystem::path data = home.Path() / "solitaire";
  std::filesystem::create_directories(data);
  std::filesystem::permissions(data, std::filesystem::perms::owner_all);
  {
    PreferenceStore preferences(data / "preferences.sqlite");
    preferences.SetInt("IsAutoHint", 1);  // a switch is stored inverted
    preferences.Commit();
  }
  WatchedProgram game("solitaire", home.Path(), display.Name());
  WatchedProgram bare("bench_bare_window", home.Path(), display.Name());
  Wait(game, UNTIL_DEALT);
  const std::string load = LoadAverage();
  const auto shares = Watch({&game, &bare}, STILL);
  const Share& table = shares[0];
  const Share& bare_window = shares[1];
  return {{"Still table, share of a core, real window", table.cpu, 0.5, "% of a core",
           fmt::format("all threads over {} s after the deal, the automatic hint off; a bare window {:.2f} %; load {}",
                       STILL.count(), bare_window.cpu, load)},
          {"Still table, wakeups a second, real window", table.wakes, 10, "a second",
           fmt::format("all threads' context switches over the same {} s, {:.1f} of them the loop's; a bare window "
                       "{:.1f}, {:.1f}",
                       STILL.count(), table.main_wakes, bare_window.wakes, bare_window.main_wakes)}};
}

// The table as dealt and never touched, as the game starts by default: the automatic hint's ghost flies every 20 s
// over a table that lies still.
Figures AutoHintedTable(const Display& display) {
  const TemporaryFolder home;
  WatchedProgram game("solitaire", home.Path(), display.Name());
  WatchedProgram bare("bench_bare_window", home.Path(), display.Name());
  Wait(game, UNTIL_DEALT);
  const std::string load = LoadAverage();
  const auto shares = Watch({&game, &bare}, AUTO_HINTED);
  return {{"Untouched table, the automatic hint on, over 90 s, real window", shares[0].cpu, 1, "% of a core",
           fmt::format("all threads over {} s after the deal, through four hints; {:.1f} wakeups a second; a bare "
                       "window {:.2f} %; load {}",
                       AUTO_HINTED.count(), shares[0].wakes, shares[1].cpu, load)}};
}

Figures UntouchedTable(const Display& display, std::string& api) {
  const TemporaryFolder home;
  WatchedProgram game("solitaire", home.Path(), display.Name());
  WatchedProgram bare("bench_bare_window", home.Path(), display.Name());
  Wait(game, UNTIL_DEALT);
  game.Order(ProbeOrder::TapStock);  // the first move starts the game's clock
  Wait(game, 1s);
  AskReport(game);
  AskReport(bare);
  const double game_start = game.CpuMilliseconds();
  const double bare_start = bare.CpuMilliseconds();
  const std::string load = LoadAverage();
  Report sum;
  for (auto waited = 0s; waited < IDLE; ++waited) {
    std::this_thread::sleep_for(1s);
    const Report second = AskReport(game);
    sum.frames += second.frames;
    sum.ghost_frames += second.ghost_frames;
    sum.ghost_us += second.ghost_us;
    sum.ghost_gap_us = std::max(sum.ghost_gap_us, second.ghost_gap_us);
    sum.api = second.api;
    bare.TakeFrameCount();
  }
  api = sum.api;
  const double cpu = CpuPercent(game.CpuMilliseconds() - game_start, IDLE);
  const double bare_cpu = CpuPercent(bare.CpuMilliseconds() - bare_start, IDLE);
  const double ghost_frame = sum.ghost_frames ? sum.ghost_us / 1e3 / double(sum.ghost_frames) : 0;
  return {{"CPU of an untouched table over 65 s, real window", cpu, 2, "% of a core",
           fmt::format("{} renderer; {} frames, through the auto-hint and the idle countdown; a bare window {:.2f} %; "
                       "load {}",
                       sum.api, sum.frames, bare_cpu, load)},
          {"Frame of the hint's ghost, real window", ghost_frame, GHOST_FRAME_MILLISECONDS, "ms",
           fmt::format("{:.0f} frames a second over {} frames; the longest {:.1f} ms; load {}",
                       ghost_frame > 0 ? 1000 / ghost_frame : 0.0, sum.ghost_frames, sum.ghost_gap_us / 1e3, load)}};
}

// Every panel that a player opens from the table, through the menu, the rules, the settings and all that they open,
// each once and closed again, in a new player's first launch. The language panel has no close button: choosing the
// language in use closes it. The settings close with the about panel.
constexpr std::array TOUR = {
    "BtnMenu",
    "BtnTheme",
    "BtnClose",
    "BtnStatistics",
    "BtnClose",
    "BtnDailyChallengeBg",
    "BtnClose",
    "BtnClose",
    "BtnHowToPlay",
    "BtnClose",
    "BtnSetting",
    "SettingItemThemes",
    "BtnClose",
    "SettingItemStatistics",
    "BtnClose",
    "SettingItemScoringStandard",
    "BtnDone",
    "SettingItemAbout",
    "BtnClose",
    "BtnSetting",
    "SettingItemLanguage",
    "LanguageItemEnglish",
};

Figures EveryPanel(const Display& display) {
  const TemporaryFolder home;
  WatchedProgram game("solitaire", home.Path(), display.Name());
  Wait(game, UNTIL_DEALT);
  std::string order(1, static_cast<char>(ProbeOrder::Tour));
  for (const char* name : TOUR) order += std::string(name) + ";";
  game.Send(order + "\n");
  std::string line;
  while ((line = game.NextLine(PATIENCE)).rfind("toured", 0) != 0) {
  }
  std::istringstream words(line);
  std::string kind;
  int tapped = 0;
  int missed = 0;
  std::string missed_names;
  words >> kind >> tapped >> missed >> missed_names;
  Wait(game, 2s);
  return {{"Resident memory with every panel opened once, real window", game.PeakMegabytes(), 130, "MB",
           fmt::format("the peak, from the launch through the settings, the menu and all that they open, {} taps "
                       "of {}{}",
                       tapped, tapped + missed, missed_names.empty() ? "" : "; not found: " + missed_names)}};
}

std::string FirstGameMoves() {
  const auto deal = ParseDeal(GUIDE_DEAL);
  const auto solution = deal ? dealgen::Solve(*deal, dealgen::DRAW_ONE, dealgen::THOROUGH_SEARCH) : std::nullopt;
  if (!solution) throw std::runtime_error("the solver finds no win of the first deal");
  std::string moves;
  for (const dealgen::Action& action : *solution) {
    moves += action.IsStockTap() ? "s;" : fmt::format("d {} {};", action.card, static_cast<int>(action.target));
  }
  return moves;
}

// The bare celebration for as long as the game's took, drawn the same way.
std::pair<double, double> BareCelebration(const Display& display, const std::string& api, double seconds,
                                          const std::filesystem::path& home) {
  const std::filesystem::path art = ProgramFolder() / "../share/solitaire/art";
  const std::string renderer = api == "software" ? "software" : "";
  Child bare({ProgramFolder() / "bench_bare_window", art / "bg_01_png/bg_01.png",
              art / "ic_card_back01_png/ic_card_back01.png", "729", "1296"},
             {{"DISPLAY", display.Name()},
              {"LD_PRELOAD", ProgramFolder() / "bench_probe.so"},
              {"QT_QPA_PLATFORM", ""},
              {"QT_QUICK_BACKEND", renderer},
              {"XDG_RUNTIME_DIR", home}});
  std::size_t frames = 0;
  while (frames < 2) frames += bare.Read().size();  // started and drawing
  clockid_t clock{};
  ::clock_getcpuclockid(bare.Id(), &clock);
  const double start = Milliseconds(clock);
  frames = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (bare.HasOutput(100)) frames += bare.Read().size();
  }
  const double cpu = Milliseconds(clock) - start;
  return {cpu / double(std::max<std::size_t>(frames, 1)), double(frames) / seconds};
}

Figures FirstWin(const Display& display, const std::string& api) {
  const TemporaryFolder home;
  WatchedProgram game("solitaire", home.Path(), display.Name());
  Wait(game, UNTIL_DEALT);
  game.Send(std::string(1, static_cast<char>(ProbeOrder::Play)) + FirstGameMoves() + "\n");

  Figures figures;
  std::map<std::string, double> openings;
  double cheer_start_cpu = 0;
  double cheer_start = 0;
  for (bool is_won = false; !is_won;) {
    std::istringstream line(game.NextLine(PATIENCE));
    std::string kind;
    std::string event;
    line >> kind >> event;
    if (kind != "E") continue;
    if (event == "home") {
      cheer_start_cpu = game.CpuMilliseconds();
      cheer_start = Milliseconds(CLOCK_MONOTONIC);
    } else if (event == "cheered") {
      long frames = 0;
      long gap_us = 0;
      line >> frames >> gap_us;
      const double seconds = (Milliseconds(CLOCK_MONOTONIC) - cheer_start) / 1e3;
      const double per_frame = (game.CpuMilliseconds() - cheer_start_cpu) / double(std::max(frames, 1L));
      const auto [bare_per_frame, bare_rate] = BareCelebration(display, api, seconds, home.Path());
      figures.push_back(
          {"Celebration frame, against a bare scene, real window", per_frame / bare_per_frame, 1.5, "×",
           fmt::format("{:.1f} ms of CPU at {:.0f} frames a second against {:.1f} ms at {:.0f}; "
                       "{:.1f} s, the longest frame {:.0f} ms",
                       per_frame, double(frames) / seconds, bare_per_frame, bare_rate, seconds, gap_us / 1e3)});
    } else if (event == "opened") {
      std::string panel;
      long block_us = 0;
      line >> panel >> block_us;
      openings.try_emplace(panel, block_us / 1e3);
    } else if (event == "won") {
      is_won = true;
    }
  }
  std::this_thread::sleep_for(1s);
  const double at_victory = game.PeakMegabytes();
  game.Order(ProbeOrder::PressOn);
  for (std::string line; (line = game.NextLine(PATIENCE)) != "E dealt";) {
    std::istringstream words(line);
    std::string kind;
    std::string event;
    std::string panel;
    long block_us = 0;
    if (words >> kind >> event >> panel >> block_us && event == "opened") openings.try_emplace(panel, block_us / 1e3);
  }
  Wait(game, 2s);
  figures.push_back({"Resident memory at the first win's victory panel, real window", at_victory, 130, "MB",
                     fmt::format("the peak; {} renderer", api)});
  figures.push_back({"Resident memory through the first win, real window", game.PeakMegabytes(), 130, "MB",
                     "the peak, from the launch through every panel of the win to the next deal"});
  for (const auto& [panel, milliseconds] : openings) {
    figures.push_back({panel + " in the first win, real window", milliseconds, 33, "ms",
                       "the longest that the program took no input while it opened"});
  }
  return figures;
}

}  // namespace

Figures MeasureWindow() {
  const Display display;
  std::string api;
  Figures figures = StillTable(display);
  std::ranges::move(AutoHintedTable(display), std::back_inserter(figures));
  std::ranges::move(UntouchedTable(display, api), std::back_inserter(figures));
  std::ranges::move(FirstWin(display, api), std::back_inserter(figures));
  return figures;
}

Figures MeasureWindowPanels() {
  const Display display;
  return EveryPanel(display);
}

}  // namespace solitaire::bench
