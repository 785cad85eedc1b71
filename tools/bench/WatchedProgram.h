// The real program, unchanged and in real time, watched from outside by the probe that is preloaded into it
// (outside/Probe.h).
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/bench/Child.h"
#include "tools/bench/outside/Probe.h"

namespace solitaire::bench {

class WatchedProgram {
 public:
  // Without a display, on an off-screen 2560 x 1440 desktop, drawn by the software renderer. On a display, in a real
  // window, drawn as the program itself chooses. Whatever it keeps, it keeps in `home`. Returns with its first frame.
  WatchedProgram(const std::string& name, const std::filesystem::path& home, const std::string& display = {},
                 std::vector<std::string> arguments = {});

  void Order(ProbeOrder order) const { child_.Write(static_cast<char>(order)); }
  void Send(const std::string& text) const { child_.Write(text); }
  // The frames drawn since the last call; the lines that came with them wait for NextLine.
  std::size_t TakeFrameCount();
  // The next line that the probe writes; throws when none comes in time.
  std::string NextLine(std::chrono::seconds patience);
  pid_t Id() const { return child_.Id(); }
  double CpuMilliseconds() const;
  // Times that its threads have gone to sleep or been put aside, summed over the threads that it has now.
  std::map<int, long> ContextSwitches() const;
  double PeakMegabytes() const;
  double ResidentMegabytes() const;

 private:
  void ReadSome();

  Child child_;
  std::size_t frames_ = 0;
  std::string text_;
};

}  // namespace solitaire::bench
