// The ten best winning scores, stored best first as "score-time of the win in UTC seconds".
#pragma once

namespace solitaire::ScoreRankManager {

// Enters a winning score, behind those that equal it, if it is among the best ten.
void CompareScore(int score);

}  // namespace solitaire::ScoreRankManager
