// The instruments of the benchmarks.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace solitaire::bench {

double Milliseconds(clockid_t clock);
// By the wall clock; with BENCH_CPU_TIME set, which helps on a busy machine, by this thread's CPU time.
double NowMilliseconds();
// A line of /proc/<process>/status such as "VmRSS", in millions of bytes.
double StatusMegabytes(const std::string& process, const std::string& field);
std::filesystem::path ProgramFolder();

// Durations in milliseconds.
class Samples {
 public:
  void Add(double milliseconds) { values_.push_back(milliseconds); }
  void Time(const auto& work) {
    const double start = NowMilliseconds();
    work();
    Add(NowMilliseconds() - start);
  }

  std::size_t Count() const { return values_.size(); }
  double Mean() const;
  double Percentile(double percent) const;
  double Median() const { return Percentile(50); }
  double Longest() const { return Percentile(100); }

 private:
  std::vector<double> values_;
};

}  // namespace solitaire::bench
