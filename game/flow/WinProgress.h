// What a won game hands on to the progression above the game: the challenges and the reward centre that count it,
// the experience that it earns, and the panels that show them. The progression answers it
// (progression/victory/ProgressOfWins.h); start-up hands it in (startup/GameLinks.cpp).
#pragma once

#include "engine/time/Routine.h"
#include "foundation/config/GEnum.h"
#include "foundation/wallet/RewardData.h"

namespace solitaire {

class WinProgress {
 public:
  virtual ~WinProgress() = default;

  // Counts a win of that type in its challenge and in the reward centre.
  virtual void RecordWin(GEnum::GameType type) = 0;
  // True when the experience reaches a new level.
  virtual bool AddExperience(int experience) = 0;
  // The bundle of the level reached.
  virtual RewardData LevelReward() const = 0;

  // The panels of a win. Each routine ends once its panel, and any reward pop-up that it opened, have closed.
  // The combo panel, when the day's count of wins is one that it celebrates.
  virtual Routine CelebrateWinsToday(int wins) = 0;
  virtual Routine ShowExperience(int experience) = 0;
  virtual Routine ShowLevelUp() = 0;
  virtual void ShowVictory() = 0;
};

// The progression that start-up provided.
WinProgress& Progress();

}  // namespace solitaire
