/*
 * Changes the standard score kept in GStaticDefine and draws weighted random indices, with no
 * state of its own.
 */
#include "game/flow/Helper.h"

#include <numeric>

#include "engine/core/Random.h"
#include "foundation/events/GEvent.h"
#include "game/flow/GStaticDefine.h"
#include "rules/Scoring.h"

namespace solitaire::Helper {

void AddScore(int delta) {
  int& score = GStaticDefine::Instance().GameScore;
  score = Scoring::AddStandard(score, delta);
  Events().Send(GEvent::SCORE_UPDATE);
}

int GetRandomIndexByWeight(std::span<const int> weights) {
  // Weights 2 and 3 give a draw from 0 to 5: 0, 1 and 2 pick index 0, the rest index 1.
  int left = Rng().Range(0, std::accumulate(weights.begin(), weights.end(), 0) + 1);
  for (int index = 0; index < std::ssize(weights); ++index) {
    left -= weights[index];
    if (left <= 0) return index;
  }
  return -1;
}

}  // namespace solitaire::Helper
