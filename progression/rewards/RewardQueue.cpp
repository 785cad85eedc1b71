/*
 * Hands bundles to the pop-up first in, first out; one added while the pop-up is open stays queued
 * until a later ShowNext.
 */
#include "progression/rewards/RewardQueue.h"

#include "progression/rewards/PanelPopReward.h"

namespace solitaire {

void RewardQueue::Add(RewardData bundle, bool showUseNow, Action onComplete) {
  waiting_.push_back({OwedReward(std::move(bundle)), showUseNow, std::move(onComplete)});
  ShowNext();
}

void RewardQueue::ShowNext() {
  if (waiting_.empty() || Panels().IsOpen<PanelPopReward>()) return;
  // Leaves the queue before the pop-up opens, so a nested call cannot show it twice.
  Entry next = std::move(waiting_.front());
  waiting_.pop_front();
  Panels()
      .Open<PanelPopReward>({.CurRewardData = next.reward.Take(), .IsShowTry = next.show_use_now})
      .OnClosed(std::move(next.on_complete));
}

}  // namespace solitaire
