/*
 * Reads clocks and process figures from the system and sums up the collected durations.
 */
#include "tools/bench/Measure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numeric>

namespace solitaire::bench {

double Milliseconds(clockid_t clock) {
  timespec time{};
  if (::clock_gettime(clock, &time) != 0) throw std::runtime_error("cannot read a clock");
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

double NowMilliseconds() {
  // Chosen at the first call and kept, so all durations of a run come from the same clock.
  static const clockid_t clock = std::getenv("BENCH_CPU_TIME") ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC;
  return Milliseconds(clock);
}

double StatusMegabytes(const std::string& process, const std::string& field) {
  std::ifstream status("/proc/" + process + "/status");
  for (std::string word; status >> word;) {
    // The file counts in units of 1024 bytes, so 1000 there becomes 1.024.
    if (double kibibytes = 0; word == field + ":" && status >> kibibytes) return kibibytes * 1024 / 1e6;
  }
  throw std::runtime_error("cannot read " + field + " of process " + process);
}

std::filesystem::path ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

double Samples::Mean() const { return std::reduce(values_.begin(), values_.end()) / static_cast<double>(Count()); }

double Samples::Percentile(double percent) const {
  std::vector<double> sorted = values_;
  std::ranges::sort(sorted);
  // Takes the nearest rank: with four samples, 50 percent gives index 1, the second smallest. With
  // no samples, or at 0 percent, the index wraps around and at() throws.
  return sorted.at(static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(Count()))) - 1);
}

}  // namespace solitaire::bench
