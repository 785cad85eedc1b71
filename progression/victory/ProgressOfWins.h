// The progression as a won game reaches it (game/flow/WinProgress.h): the daily and festival challenges, the reward
// centre, the levels, and the combo, experience, level-up and victory panels.
#pragma once

#include "game/flow/WinProgress.h"

namespace solitaire {

class ProgressOfWins final : public WinProgress {
 public:
  void RecordWin(GEnum::GameType type) override;
  bool AddExperience(int experience) override;
  RewardData LevelReward() const override;

  Routine CelebrateWinsToday(int wins) override;
  Routine ShowExperience(int experience) override;
  Routine ShowLevelUp() override;
  void ShowVictory() override;
};

}  // namespace solitaire
