/*
 * Runs the work on several threads that take the next index from a shared atomic counter, so a
 * slow index holds up only its own thread.
 */
#include "tools/dealgen/ParallelFor.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace solitaire::dealgen {

void ParallelFor(std::string_view title, int count, int jobs, const std::function<void(int)>& work) {
  constexpr int REPORTS = 20;
  // At least 1, as a count below 20 would otherwise make the remainder divide by zero.
  const int reportEvery = std::max(count / REPORTS, 1);
  std::atomic<int> started = 0;
  std::atomic<int> finished = 0;

  // Declared after the counters, so its destructor joins the threads while these still exist.
  std::vector<std::jthread> workers(jobs > 0 ? jobs : std::max(std::thread::hardware_concurrency(), 1u));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (int index = started++; index < count; index = started++) {
        work(index);
        if (const int done = ++finished; done % reportEvery == 0)
          fmt::print(stderr, "{}: {} of {}\n", title, done, count);
      }
    });
  }
}

}  // namespace solitaire::dealgen
