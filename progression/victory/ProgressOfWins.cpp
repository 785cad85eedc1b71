/*
 * Passes the events of a won game on to the managers that keep progress, and opens the panels that
 * show it. The recording methods return at once, while the three celebrations are routines that
 * last until their panels are closed, so a caller can await them one by one. ShowVictory only
 * opens its panel and does not wait.
 */
#include "progression/victory/ProgressOfWins.h"

#include "engine/panels/PanelKit.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GStaticDefine.h"
#include "progression/daily/DailyChallengeManager.h"
#include "progression/festival/FestivalChallengeManager.h"
#include "progression/levels/LevelUpManager.h"
#include "progression/levels/PanelPopAddExp.h"
#include "progression/levels/PanelPopLevelUp.h"
#include "progression/rewards/PanelPopReward.h"
#include "progression/rewards/RewardCenterManager.h"
#include "progression/victory/PanelPopComboWin.h"
#include "progression/victory/PanelPopComplete.h"

namespace solitaire {
namespace {

void RecordDailyWin() {
  DailyChallengeManager& daily = DailyChallengeManager::Instance();
  daily.SelectCurLevelDate();
  // Asked before the progress is saved, since the save records this very win and would change the
  // answer.
  const bool is_first = daily.IsFirstComplete();
  GStaticDefine::Instance().IsFirstCompleteDailyLevel = is_first;
  daily.SaveDailyChallengeProgress();
  // Both conditions are needed: replaying a day in a month that is already complete must not add
  // another trophy.
  if (is_first && daily.IsCompleteThisMonth()) {
    Contains::GetTrophyNum.Set(Contains::GetTrophyNum.Get() + 1);
  }
}

}  // namespace

void ProgressOfWins::RecordWin(GEnum::GameType type) {
  if (type == GEnum::GameType::FastivalChallenge) FestivalChallengeManager::Instance().RecordWin();
  if (type == GEnum::GameType::Daily) RecordDailyWin();
  RewardCenterManager::Instance().HasCompleteOneGame = true;
}

bool ProgressOfWins::AddExperience(int experience) { return LevelUpManager::Instance().AddExp(experience); }

RewardData ProgressOfWins::LevelReward() const { return LevelUpManager::Instance().GetRewardInfo().Bundle(); }

Routine ProgressOfWins::CelebrateWinsToday(int wins) {
  // Ends at once for a count without a banner, so callers can pass any number of wins.
  if (!PanelPopComboWin::Celebrates(wins)) co_return;
  Panels().Open<PanelPopComboWin>({wins});
  co_await Panels().UntilClosed<PanelPopComboWin>();
}

Routine ProgressOfWins::ShowExperience(int experience) {
  Panels().Open<PanelPopAddExp>({.AddExp = experience});
  // Waits for the reward pop-up as well, so that the next step does not open on top of it.
  co_await Panels().UntilClosed<PanelPopAddExp, PanelPopReward>();
}

Routine ProgressOfWins::ShowLevelUp() {
  Panels().Open<PanelPopLevelUp>();
  co_await Panels().UntilClosed<PanelPopLevelUp, PanelPopReward>();
}

void ProgressOfWins::ShowVictory() { Panels().Open<PanelPopComplete>(); }

}  // namespace solitaire
