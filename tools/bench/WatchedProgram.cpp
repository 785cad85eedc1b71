/*
 * Starts a program with the probe preloaded and reads the single stream that comes back, in which
 * a dot is a drawn frame and everything else is text. ReadSome sorts the bytes into a frame count
 * and a text buffer, so TakeFrameCount and NextLine can be called in either order without losing
 * the other's share. CPU time, context switches and memory come from the system by process id and
 * leave the stream alone.
 */
#include "tools/bench/WatchedProgram.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <utility>

#include "tools/bench/Measure.h"

namespace solitaire::bench {
namespace {

std::vector<std::string> Command(const std::string& name, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), ProgramFolder() / name);
  return arguments;
}

std::map<std::string, std::string> Environment(const std::filesystem::path& home, const std::string& display) {
  std::map<std::string, std::string> environment = {{"LD_PRELOAD", ProgramFolder() / "bench_probe.so"},
                                                    {"SDL_AUDIODRIVER", "dummy"},
                                                    {"XDG_CACHE_HOME", home},
                                                    {"XDG_CONFIG_HOME", home},
                                                    {"XDG_DATA_HOME", home},
                                                    {"XDG_RUNTIME_DIR", home}};
  if (display.empty()) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program starts and reads it.
    std::ofstream(home / "screen.json") << R"({"screens": [{"name": "desk", "width": 2560, "height": 1440}]})";
    environment["QT_QPA_PLATFORM"] = "offscreen:configfile=" + (home / "screen.json").string();
    environment["QT_QUICK_BACKEND"] = "software";
  } else {
    // As a player starts it: nothing that decides how it draws is set.
    environment["DISPLAY"] = display;
    for (const char* name : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "SOLITAIRE_RENDERER"}) {
      environment[name] = "";
    }
  }
  return environment;
}

}  // namespace

WatchedProgram::WatchedProgram(const std::string& name, const std::filesystem::path& home, const std::string& display,
                               std::vector<std::string> arguments)
    : child_(Command(name, std::move(arguments)), Environment(home, display)) {
  while (frames_ == 0) ReadSome();
  // Forgets the first frame and any read along with it; lines that came with them stay in the
  // buffer.
  frames_ = 0;
}

std::size_t WatchedProgram::TakeFrameCount() {
  while (child_.HasOutput()) ReadSome();
  return std::exchange(frames_, 0);
}

std::string WatchedProgram::NextLine(std::chrono::seconds patience) {
  // One deadline for the whole line, so that a steady run of dots cannot prolong the wait. A line
  // already in the buffer is returned even when no patience is left.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (std::size_t end = 0; (end = text_.find('\n')) == std::string::npos;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !child_.HasOutput(static_cast<int>(left.count()))) {
      throw std::runtime_error("the watched program said nothing in time");
    }
    ReadSome();
  }
  const std::size_t end = text_.find('\n');
  std::string line = text_.substr(0, end);
  text_.erase(0, end + 1);
  return line;
}

// Reading "..R 12", a line end and "." adds 3 frames and keeps the line. A dot within a line would
// be counted as a frame and lost from the text.
void WatchedProgram::ReadSome() {
  const std::string bytes = child_.Read();
  // An empty read is taken as the end of the program; without the throw, the loops that wait for a
  // frame or a line would never finish.
  if (bytes.empty()) throw std::runtime_error("the watched program has ended");
  for (const char byte : bytes) {
    if (byte == '.') {
      ++frames_;
    } else {
      text_ += byte;
    }
  }
}

// The time of all its threads since it started, so callers take the difference of two readings.
double WatchedProgram::CpuMilliseconds() const {
  clockid_t clock{};
  ::clock_getcpuclockid(child_.Id(), &clock);
  return Milliseconds(clock);
}

// One sum for each thread id: 120 voluntary and 5 involuntary switches give 125. Threads come and
// go, so two readings can be compared only for the ids in both. If the task folder cannot be
// opened, the map is empty.
std::map<int, long> WatchedProgram::ContextSwitches() const {
  std::map<int, long> switches;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", child_.Id()), error)) {
    std::ifstream status(task.path() / "status");
    long count = 0;
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:")) {
        count += std::stol(line.substr(line.find(':') + 1));
      }
    }
    switches[std::stoi(task.path().filename().string())] = count;
  }
  return switches;
}

// The highest resident size so far, which does not fall when memory is given back; the one below
// is the size at the moment.
double WatchedProgram::PeakMegabytes() const { return StatusMegabytes(std::to_string(child_.Id()), "VmHWM"); }
double WatchedProgram::ResidentMegabytes() const { return StatusMegabytes(std::to_string(child_.Id()), "VmRSS"); }

}  // namespace solitaire::bench
