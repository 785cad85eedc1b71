// What each move, each undo and a win are worth.
#pragma once

#include <algorithm>

#include "rules/GameUtils.h"
#include "rules/MovePath.h"

namespace solitaire {

namespace GConstDefine {

// Standard scoring.
inline constexpr int NEW_SCORE_MOVE_CARDS = 5;           // waste card onto a column
inline constexpr int NEW_SCORE_RESULT_CARDS = 10;        // card onto a foundation
inline constexpr int NEW_SCORE_UNDO_RESULT_CARDS = -15;  // card off a foundation
inline constexpr int NEW_SCORE_FLIP_CARDS = 5;           // column card turned face up
inline constexpr int NEW_SCORE_UNDO_CARDS = -2;          // any undo
inline constexpr int NEW_SCORE_OUT_TIME = -2;            // every ten seconds of play
inline constexpr int SCORE_RESULT_CARDS = NEW_SCORE_RESULT_CARDS;
inline constexpr int SCORE_MOVE_CARDS = NEW_SCORE_MOVE_CARDS;

// Vegas scoring. A game starts from foundation/config's DefaultVegasScore.
inline constexpr int VegasModeScoreToFound = 5;

}  // namespace GConstDefine

namespace Scoring {

inline constexpr int MAX_SCORE = 999999;
inline constexpr int COINS_PER_FOUNDATION_CARD = 2;
inline constexpr int SECONDS_PER_TIME_PENALTY = 10;

struct Change {
  int standard = 0;
  int vegas = 0;
  int coins = 0;

  bool operator==(const Change&) const = default;
};

// For the move from `source` to `target`, before the card that it may uncover.
constexpr Change ForMove(GamePos source, GamePos target) {
  using namespace GConstDefine;
  using namespace GameUtils;
  if (IsFoundationPos(source) && IsFoundationPos(target)) return {};
  if (IsFoundationPos(target)) return {NEW_SCORE_RESULT_CARDS, VegasModeScoreToFound, COINS_PER_FOUNDATION_CARD};
  if (IsFoundationPos(source)) return {NEW_SCORE_UNDO_RESULT_CARDS, -VegasModeScoreToFound, -COINS_PER_FOUNDATION_CARD};
  if (IsTablePos(target) && !IsTablePos(source)) return {.standard = NEW_SCORE_MOVE_CARDS};
  return {};
}

// For a move as the board record answers it: with the card that it turned up.
constexpr Change ForMove(const MovePath& move) {
  Change change = ForMove(move.source, move.target);
  if (move.flipCard == FLIP) change.standard += GConstDefine::NEW_SCORE_FLIP_CARDS;
  return change;
}

// For taking back the move from `source` to `target`, the flat cost of any undo included. Vegas points and coins are
// restored exactly; standard points are only ever lost.
constexpr Change ForUndo(GamePos source, GamePos target) {
  const Change move = ForMove(source, target);
  const bool leavesFoundation = move.vegas > 0;
  return {GConstDefine::NEW_SCORE_UNDO_CARDS + (leavesFoundation ? GConstDefine::NEW_SCORE_UNDO_RESULT_CARDS : 0),
          -move.vegas, -move.coins};
}

constexpr int AddStandard(int score, int delta) { return std::clamp(score + delta, 0, MAX_SCORE); }

// A won game's final score: the standard score and a bonus for speed.
constexpr int ForWin(int standardScore, int seconds) {
  constexpr int BONUS_POINT_SECONDS = 700000;
  constexpr int FASTEST_SECONDS = 30;
  return BONUS_POINT_SECONDS / std::max(seconds, FASTEST_SECONDS) + standardScore;
}

}  // namespace Scoring
}  // namespace solitaire
