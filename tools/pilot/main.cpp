#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/native/SystemShell.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire {
namespace {

LaunchOptions ToLaunchOptions(const CommandLine& line) {
  LaunchOptions options{line.settings};
  if (line.extras.contains("seed")) {
    const auto seed = ParseNumber<std::uint64_t>(line.extras.at("seed"));
    if (!seed) throw std::runtime_error("--seed must be a whole number");
    options.seed = *seed;
  }
  if (line.extras.contains("now")) {
    options.now = DateTime::Parse(line.extras.at("now"));
    if (!options.now) throw std::runtime_error("--now must be a time such as 2026-03-10T09:00:00");
  }
  return options;
}

void Fly(LaunchOptions options) {
  // Unless it is told to, the pilot leaves the player's own progress alone. The scratch folder is made only then, so
  // that a pilot killed on a folder of its caller's leaves nothing behind.
  std::optional<TemporaryFolder> scratch;
  if (options.settings.data_dir.empty()) options.settings.data_dir = scratch.emplace().Path();

  Pilot pilot(std::move(options));
  for (std::string line; !System().IsQuitRequested() && std::getline(std::cin, line);) {
    if (!TrimText(line).empty()) std::cout << WriteJson(pilot.Run(line)) << '\n' << std::flush;
  }
}

}  // namespace
}  // namespace solitaire

int main(int argc, char** argv) {
  using namespace solitaire;
  try {
    const CommandLine line = CommandLine::Parse(
        {argv, argv + argc},
        {{"seed", "N", "the seed of all chance"}, {"now", "TIME", "the local time at launch, as 2026-03-10T09:00:00"}});
    if (line.answer) {
      std::cout << *line.answer << '\n';
    } else {
      Fly(ToLaunchOptions(line));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Report(error.what());
    return EXIT_FAILURE;
  }
}
