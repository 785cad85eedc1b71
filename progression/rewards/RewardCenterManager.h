// The daily gift: coins that grow with each day in a row on which the gift is looked at, claimed or not.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"

namespace solitaire {

class RewardCenterManager final : public Singleton<RewardCenterManager> {
 public:
  // Not on a clock before the first launch, or before 1970: no gift is owed for days that never were.
  static bool CanReward() { return IsClockAfterInstall() && !NormalRewardByDay(); }
  // Whether the gift should offer itself after this deal.
  bool AutoPopCondition() const;

  // Today's place in the streak, from 0; it stays on the last day. Asking counts today towards the streak.
  int CurRewardIndex() const;
  int GetMaxCount() const { return static_cast<int>(coins_by_day_.size()); }
  int GetRewardSignCoinNumByDay(int day) const { return coins_by_day_.at(day); }
  // The template of a day's cell. The last day is the special one.
  static std::string_view GetItem(bool isSpecial) { return isSpecial ? "dayspecialitem" : "daynormalitem"; }

  // Whether today's gift is claimed.
  static bool NormalRewardByDay();
  static void SetNormalRewardByDay(bool claimed);
  static void SetClickMoreGameToday();
  // Note the present time as that of the last look at the streak, and of the last claim.
  static void SaveSignTime();
  static void SaveRewardedTime();

  bool HasCompleteOneGame = false;  // since the launch

 private:
  static bool IsClockAfterInstall();

  void OnSingletonInit() override;

  std::vector<int> coins_by_day_;
};

}  // namespace solitaire
