#include "game/stats/ScoreRankManager.h"

#include <algorithm>
#include <functional>

#include "engine/core/Text.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"

namespace solitaire::ScoreRankManager {
namespace {

// A damaged entry sinks to the bottom.
int ScoreOf(std::string_view entry) { return ParseNumber(entry.substr(0, entry.find('-'))).value_or(0); }

}  // namespace

std::vector<Win> BestWins() {
  std::vector<Win> wins;
  for (const std::string& entry : Contains::PlayerCompleteLevelHistory.Get()) {
    const std::vector<std::string> fields = SplitText(entry, "-");
    if (fields.size() != 2) continue;
    const auto score = ParseNumber(fields[0]);
    const auto time = ParseNumber<std::int64_t>(fields[1]);
    if (score && time) wins.push_back({*score, *time});
  }
  std::ranges::stable_sort(wins, std::greater(), &Win::score);
  wins.resize(std::min(wins.size(), PLACES));
  return wins;
}

void CompareScore(int score) {
  std::vector<std::string> entries = Contains::PlayerCompleteLevelHistory.Get();
  // A clock before 1970 dates the win at its first second, since a minus sign would split the entry.
  entries.push_back(Format("{}-{}", score, std::max<std::int64_t>(0, TimeTool::GetUtcSecond())));
  std::ranges::stable_sort(entries, std::greater(), ScoreOf);
  entries.resize(std::min(entries.size(), PLACES));
  Contains::PlayerCompleteLevelHistory.Set(entries);
}

}  // namespace solitaire::ScoreRankManager
