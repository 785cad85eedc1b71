// The ten best winning scores, stored best first as "score-time of the win in UTC seconds".
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solitaire::ScoreRankManager {

inline constexpr std::size_t PLACES = 10;

struct Win {
  int score = 0;
  std::int64_t utc_seconds = 0;
};

// Best first. A damaged entry is left out.
std::vector<Win> BestWins();

// Enters a winning score, behind those that equal it, if it is among the best ten.
void CompareScore(int score);

}  // namespace solitaire::ScoreRankManager
