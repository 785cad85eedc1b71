// The ten best winning scores, stored best first as "score-time of the win in UTC seconds".
#pragma once

#include <cstdint>
#include <vector>

namespace solitaire::ScoreRankManager {

struct Win {
  int score = 0;
  std::uint32_t utc_seconds = 0;
};

// Best first. A damaged entry is left out.
std::vector<Win> BestWins();

// Enters a winning score, behind those that equal it, if it is among the best ten.
void CompareScore(int score);

}  // namespace solitaire::ScoreRankManager
