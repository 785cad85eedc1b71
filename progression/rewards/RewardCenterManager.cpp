/*
 * Decides whether a daily gift is owed and which day of the streak it belongs to. The coin table
 * is loaded when the singleton starts, while the streak, the time stamps and the claimed flag live
 * in Contains. CurRewardIndex both answers and updates: it stamps the look and moves the streak,
 * whereas a claim leaves the streak alone.
 */
#include "progression/rewards/RewardCenterManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/ResourceKit.h"
#include "foundation/net/Json.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "foundation/util/Util.h"

namespace solitaire {
namespace {

constexpr std::string_view GIFT_ASSET = "Data/rewardcenterdatascriptable.json";

std::int64_t NowStamp() { return TimeTool::GetUtcSecond(); }

// Earlier versions kept the streak under two other keys.
void AdoptEarlierStreak() {
  // A negative value counts as not yet set, so just then is the older key copied; a streak of 0 or
  // more is kept.
  if (Contains::ContinueLoginDay.Get() < 0) Contains::ContinueLoginDay.Set(Contains::CurDailyGiftRewardIndex.Get());
  if (Contains::LastDailySignTime.Get() < 0) Contains::LastDailySignTime.Set(Contains::LastDailyGiftRewardTime.Get());
}

}  // namespace

void RewardCenterManager::OnSingletonInit() {
  ParseJson(Resources().LoadText(GIFT_ASSET)).at("_rewardSignCoinNums").get_to(coins_by_day_);
  // An empty table would make the upper bound in CurRewardIndex -1, below its lower bound of 0,
  // which std::clamp does not allow.
  if (coins_by_day_.empty()) throw std::runtime_error(std::string(GIFT_ASSET) + ": there must be at least one gift");
}

bool RewardCenterManager::IsClockAfterInstall() {
  const std::int64_t now = Clock().UnixSeconds();
  return now >= 0 && now >= Contains::FirstLaunchTime.Get();
}

bool RewardCenterManager::AutoPopCondition() const {
  const bool is_install_day =
      TimeTool::IsSameDay(TimeTool::GetDatetimeFromUtcsecond(Contains::FirstLaunchTime.Get()), Clock().Now());
  if (is_install_day && !HasCompleteOneGame) return false;
  if (Contains::IsShowedDialogDailyGift.Get() || !CanReward()) return false;
  return Contains::LastDailySignTime.Get() < Clock().UnixSeconds();  // not while the clock is set back
}

int RewardCenterManager::CurRewardIndex() const {
  AdoptEarlierStreak();
  // Has to be read before SaveSignTime overwrites it, or each look would seem to be a repeat on
  // the same day and the streak would never move.
  const DateTime last_seen = TimeTool::GetDatetimeFromUtcsecond(Contains::LastDailySignTime.Get());
  const DateTime now = Clock().Now();
  SaveSignTime();

  int streak = Contains::ContinueLoginDay.Get();
  if (!TimeTool::IsSameDay(last_seen, now)) {
    // Last seen yesterday, a stored 3 becomes 4; after a gap, or with the clock back on an earlier
    // day, it restarts at 0.
    streak = TimeTool::IsSameDay(last_seen.AddDays(1), now) ? Util::SaturatingAdd(streak, 1) : 0;
    Contains::ContinueLoginDay.Set(streak);
  }
  // The stored streak may run past the table: with 7 gifts, a streak of 9 answers 6.
  return std::clamp(streak, 0, GetMaxCount() - 1);
}

bool RewardCenterManager::NormalRewardByDay() { return Contains::IsNormalDailyGiftRewardByDay.Get(); }

void RewardCenterManager::SetNormalRewardByDay(bool claimed) {
  Contains::IsNormalDailyGiftRewardByDay.Set(claimed);
  SaveRewardedTime();
}

void RewardCenterManager::SaveSignTime() { Contains::LastDailySignTime.Set(NowStamp()); }

void RewardCenterManager::SaveRewardedTime() { Contains::LastDailyGiftRewardTime.Set(NowStamp()); }

void RewardCenterManager::SetClickMoreGameToday() { Contains::MoreGameClickedToday.Set(true); }

}  // namespace solitaire
