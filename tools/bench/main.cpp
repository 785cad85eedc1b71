// Measures the game against its targets and prints each figure beside its own. It needs no display.
//
//   bench [--markdown FILE] [--benchmark_filter=Panels]
//   bench --scenario Panels      one scenario in this very process, for a profiler; the figures come as JSON
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "tools/bench/Child.h"
#include "tools/bench/Scenarios.h"

namespace solitaire::bench {

// The member names become the JSON keys by which RunHere writes a figure in the child process and
// RunApart reads it back in the parent. The macro has to stand in the namespace of Figure, or the
// library's lookup would miss the functions it makes.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Figure, name, value, limit, unit, detail)

namespace {

struct Scenario {
  const char* name;
  Figures (*measure)();
};

constexpr std::array<Scenario, 8> SCENARIOS = {{{"Rules", MeasureRules},
                                                {"Table", MeasureTable},
                                                {"Program", MeasureProgram},
                                                {"Memory", MeasureMemory},
                                                {"Panels", MeasurePanels},
                                                {"Window", MeasureWindow},
                                                {"WindowPanels", MeasureWindowPanels},
                                                {"Server", MeasureServer}}};

void RunHere(const std::string& name) {
  // Compares contents, not pointers, since `name` is a std::string, so the case of the letters
  // counts.
  const auto* const scenario = std::ranges::find(SCENARIOS, name, &Scenario::name);
  if (scenario == SCENARIOS.end()) throw std::runtime_error("there is no scenario " + name);
  fmt::print("{}\n", nlohmann::json(scenario->measure()).dump());
}

// Runs the scenario in a child started from this same executable, so it shares no process state
// with the others. The pipe is read until an empty piece comes. RunHere prints after measuring, so
// a scenario that throws first leaves no JSON, and empty output is taken as failure.
Figures RunApart(const std::string& name) {
  const Child child({"/proc/self/exe", "--scenario", name});
  std::string output;
  for (std::string more; !(more = child.Read()).empty();) output += more;
  if (output.empty()) throw std::runtime_error("the scenario " + name + " failed");
  return nlohmann::json::parse(output);
}

std::string MarkdownTable(const Figures& figures) {
  constexpr std::string_view ROW = "| {:<50} | {:>17} | {:>14} | {:<6} | {} |\n";
  std::string table = fmt::format(ROW, "Figure", "Measured", "At most", "", "Detail") + "|---|--:|--:|---|---|\n";
  for (const Figure& figure : figures) {
    // A figure without a unit is shown as a whole number; 3.14159 ms becomes "3.14 ms" and 42.37
    // ms becomes "42.4 ms".
    const int decimals = figure.unit.empty() ? 0 : figure.value < 10 ? 2 : 1;
    table +=
        fmt::format(ROW, figure.name, fmt::format("{:.{}f} {}", figure.value, decimals, figure.unit),
                    fmt::format("{} {}", figure.limit, figure.unit), figure.IsMet() ? "met" : "MISSED", figure.detail);
  }
  return table +
         fmt::format("\n{} of {} targets met.\n", std::ranges::count_if(figures, &Figure::IsMet), figures.size());
}

// Keeps the text above the table, if the file has any.
void ReplaceTable(const std::string& file, const std::string& table) {
  // The read must come first, since opening the stream for writing empties the file. Without a
  // table in it, find gives npos and the whole old text stays above the new table.
  const std::string old = Files::Read(file).value_or("");
  if (!(std::ofstream(file) << old.substr(0, old.find("| Figure ")) << table << std::flush)) {
    throw std::runtime_error("cannot write " + file);
  }
}

void RunAll(const std::string& markdown_file) {
  Figures figures;
  for (const Scenario& scenario : SCENARIOS) {
    const auto run = [&](benchmark::State& state) {
      for ([[maybe_unused]] auto once : state) std::ranges::move(RunApart(scenario.name), std::back_inserter(figures));
    };
    // One iteration, because the library would otherwise choose the count itself, and each further
    // run would append the same figures again.
    benchmark::RegisterBenchmark(scenario.name, run)->Iterations(1)->Unit(benchmark::kSecond);
  }
  benchmark::RunSpecifiedBenchmarks();

  const std::string table = MarkdownTable(figures);
  fmt::print("\n{}", table);
  if (!markdown_file.empty()) ReplaceTable(markdown_file, table);
}

}  // namespace
}  // namespace solitaire::bench

int main(int argc, char** argv) {
  using namespace solitaire;
  try {
    // Takes the library's own flags out of argv, so with nothing but a filter argc is 1 here and
    // RunAll runs the scenarios that match.
    benchmark::Initialize(&argc, argv);
    const std::string option = argc == 3 ? argv[1] : "";
    if (option == "--scenario") {
      bench::RunHere(argv[2]);
    } else if (option == "--markdown" || argc == 1) {
      bench::RunAll(argc == 1 ? "" : argv[2]);
    } else {
      throw std::runtime_error("usage: bench [--markdown FILE] [--benchmark_filter=SCENARIO]");
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Report(error.what());
    return EXIT_FAILURE;
  }
}
