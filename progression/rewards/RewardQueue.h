// The bundles that wait their turn in the reward pop-up, which shows one at a time. ItemTool::GetItem adds to it.
#pragma once

#include <deque>

#include "foundation/wallet/OwedReward.h"

namespace solitaire {

class RewardQueue final : public Singleton<RewardQueue> {
 public:
  void Add(RewardData bundle, bool showUseNow, Action onComplete);
  // Does nothing while the pop-up is open.
  void ShowNext();

 private:
  struct Entry {
    OwedReward reward;
    bool show_use_now;
    Action on_complete;
  };

  std::deque<Entry> waiting_;
};

}  // namespace solitaire
