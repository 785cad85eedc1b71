// The IQ meter: how cleverly the running game is played. It moves in every game; the IQ mode only decides whether it is
// shown and whether time costs points.
#pragma once

#include "engine/core/Singleton.h"

namespace solitaire {

// Each value is the change that it makes.
enum class AddScoreType {
  TimeOut = -4,
  UseMagic = 0,
  UseHint = -1,
  UseUndo = -1,
  FlipCard = 1,
  UnFlipCard = -1,
  TableToFound = 5,
  FoundToTable = -5,
  WasteToFound = 4,
  FoundToWaste = -4,
  TableToWaste = -2,
  WasteToTable = 2,
};

class IQManager final : public Singleton<IQManager> {
 public:
  void Init();
  // Takes up the IQ mode setting, then Init.
  void UpdateIQModeState();
  // For each frame that the game clock counts.
  void UpdateGameTime();
  // Seconds of counted game time until time next costs points; NEVER_DUE outside the IQ mode.
  double SecondsToPenalty() const;
  // Has no effect once every card of the tableau is face up.
  void ChangeScore(AddScoreType type);

  int IQScore() const { return score_; }

 private:
  static constexpr int DEFAULT_SCORE = 100;

  Routine Change(int steps);

  int score_ = DEFAULT_SCORE;
  bool _isIQMode = false;
  double _gameTime = 0;  // towards the next time penalty
  Job count_;
};

}  // namespace solitaire
