// A reward that the player has earned but not yet received, because an animation or a pop-up comes first.
//
// Make one in the frame in which the price is paid, the level stored or the gift marked as claimed: it is written to
// the preferences with that frame, so that the cause and the debt reach the disk together. From then on the reward
// arrives exactly once: by Grant, by whoever Takes it, or else by itself, without a show, when the application quits
// in order or the last copy of the handle is dropped. What a killed run still owed, the next launch grants.
//
//   OwedReward gift(RewardItem::Counted(ItemType::Coin, coins));
//   After(0.5, [gift] { ItemTool::GetItem(gift.Take()); });
//
// Whoever Takes must owe it anew in the same frame, as ItemTool::GetItem does, or a kill could lose it. What is handed
// to ItemTool needs none: the wallet does the same for all that it has yet to show or credit.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Singleton.h"
#include "foundation/wallet/RewardData.h"

namespace solitaire {

class OwedReward {
 public:
  OwedReward() = default;  // owes nothing
  explicit OwedReward(RewardData bundle);
  explicit OwedReward(RewardItem item) : OwedReward(RewardData{{std::move(item)}}) {}

  bool IsOwed() const { return bundle_ && !bundle_->RewardItems.empty(); }
  // Credits it now, without a show.
  void Grant() const;
  // Passes the duty on to the caller. The bundle is empty once it has been granted or taken.
  [[nodiscard]] RewardData Take() const;

 private:
  friend class RewardLedger;

  // Grant without storing the ledger, which a batch does once it is done.
  void Credit() const;

  std::shared_ptr<RewardData> bundle_;
};

// Knows every OwedReward, and keeps the list of them in the preferences. It is made at start-up, so that it is sure
// to hear the application quit.
class RewardLedger final : public Singleton<RewardLedger> {
 public:
  RewardLedger();

  // Credits, without a show, what the last run owed when it ended; once, before the first deal.
  void GrantStored();

 private:
  friend class OwedReward;

  // While one lives, the ledger is being granted and is stored once at its end, so that the disk never holds half of
  // a batch.
  struct Batch {
    explicit Batch(RewardLedger& ledger) : ledger(ledger) { ledger.is_granting_ = true; }
    ~Batch() { ledger.is_granting_ = false; }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    RewardLedger& ledger;
  };

  static bool IsAbandoned(const OwedReward& reward);
  void Enter(const OwedReward& reward);
  void GrantAbandoned();
  void GrantAll();
  void Store() const;

  std::vector<OwedReward> owed_;
  bool is_quitting_ = false;
  bool is_granting_ = false;
};

}  // namespace solitaire
