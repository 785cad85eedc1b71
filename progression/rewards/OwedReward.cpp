/*
 * Keeps prizes that were won but not yet paid out. Copies of an OwedReward share one bundle and
 * Take empties it, so whichever copy pays first leaves nothing for the others.
 */
#include "progression/rewards/OwedReward.h"

#include <utility>

#include "engine/native/SystemShell.h"
#include "foundation/wallet/ItemTool.h"

namespace solitaire {

OwedReward::OwedReward(RewardData bundle) : bundle_(std::make_shared<RewardData>(std::move(bundle))) {
  RewardLedger::Instance().Enter(*this);
}

void OwedReward::Grant() const {
  for (const RewardItem& item : Take().RewardItems) ItemTool::AddItem(item);
}

RewardData OwedReward::Take() const { return bundle_ ? std::exchange(*bundle_, {}) : RewardData(); }

RewardLedger::RewardLedger() {
  System().Quitting.Connect(*this, [this] { GrantAll(); });
  EveryFrame([this] { GrantAbandoned(); });
}

void RewardLedger::Enter(const OwedReward& reward) {
  // Whoever hears of the quit after the ledger may still run up a debt.
  if (is_quitting_) return reward.Grant();
  owed_.push_back(reward);
}

void RewardLedger::GrantAbandoned() {
  // The list is swapped out first, because a grant may enter new rewards while the loop runs.
  for (OwedReward& reward : std::exchange(owed_, {})) {
    // A count of 1 means that the ledger's own copy is the last, so nobody else is left to pay it.
    if (reward.bundle_.use_count() == 1) reward.Grant();
    if (reward.IsOwed()) owed_.push_back(std::move(reward));
  }
}

void RewardLedger::GrantAll() {
  is_quitting_ = true;
  for (const OwedReward& reward : std::exchange(owed_, {})) reward.Grant();
}

}  // namespace solitaire
