#include "foundation/wallet/OwedReward.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/native/SystemShell.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/wallet/DebtRecord.h"
#include "foundation/wallet/ItemTool.h"
#include "foundation/wallet/WalletLinks.h"

namespace solitaire {
namespace {

constexpr std::string_view LOG_TAG = "RewardLedger";

constexpr std::string_view USE_NOW = "use";
constexpr std::string_view ITEMS = "items";

// [[[type, "param"], ...], ...]: one list of items for each bundle, or {"use": true, "items": [...]} for one whose
// themes go in use.
nlohmann::json Encode(const std::vector<RewardData>& bundles) {
  nlohmann::json list = nlohmann::json::array();
  for (const RewardData& bundle : bundles) {
    nlohmann::json items = nlohmann::json::array();
    for (const RewardItem& item : bundle.RewardItems)
      items.push_back({static_cast<int>(item.ItemType), item.ItemParam});
    list.push_back(bundle.UseNow ? nlohmann::json{{USE_NOW, true}, {ITEMS, std::move(items)}} : std::move(items));
  }
  return list;
}

// A stored list that cannot be read is left out whole, with an error in the log; an unknown item alone.
std::vector<RewardData> Decode(const nlohmann::json& list) {
  if (list.is_null()) return {};
  if (!list.is_array()) {
    RuvoLog::StaticLogError(LOG_TAG, "the owed rewards cannot be read: {0}", list.dump());
    return {};
  }
  constexpr int FIRST_TYPE = static_cast<int>(ItemType::Coin);
  constexpr int LAST_TYPE = static_cast<int>(ItemType::CardFrontComplete);
  std::vector<RewardData> bundles;
  for (const nlohmann::json& stored : list) {
    RewardData& bundle = bundles.emplace_back();
    bundle.UseNow = stored.is_object() && stored.value(USE_NOW, false);
    const nlohmann::json& items = stored.is_object() ? stored.value(ITEMS, nlohmann::json::array()) : stored;
    for (const nlohmann::json& item : items.is_array() ? items : nlohmann::json::array()) {
      const bool is_item = item.is_array() && item.size() == 2 && item[0].is_number_integer() && item[1].is_string();
      const int type = is_item ? item[0].get<int>() : -1;
      if (type < FIRST_TYPE || type > LAST_TYPE) {
        RuvoLog::StaticLogError(LOG_TAG, "an owed reward is no item: {0}", item.dump());
        continue;
      }
      bundle.RewardItems.push_back({static_cast<ItemType>(type), item[1].get<std::string>()});
    }
  }
  return bundles;
}

}  // namespace

OwedReward::OwedReward(RewardData bundle) : bundle_(std::make_shared<RewardData>(std::move(bundle))) {
  RewardLedger::Instance().Enter(*this);
}

void OwedReward::Grant() const {
  Credit();
  RewardLedger::Instance().Store();
}

void OwedReward::Credit() const {
  if (!IsOwed()) return;
  const RewardData bundle = std::exchange(*bundle_, {});
  for (const RewardItem& item : bundle.RewardItems) ItemTool::AddItem(item);
  if (!bundle.UseNow) return;
  for (const RewardItem& item : bundle.RewardItems) {
    if (!item.IsConsumable()) Links().PutInUse(item);
  }
}

RewardData OwedReward::Take() const {
  if (!IsOwed()) return {};
  RewardData bundle = std::exchange(*bundle_, {});
  RewardLedger::Instance().Store();
  return bundle;
}

RewardLedger::RewardLedger() {
  System().Quitting.Connect(*this, [this] { GrantAll(); });
  // A holder lets go only in a frame, so the next frame grants what it left.
  EveryFrame([this] { GrantAbandoned(); }, [this] { return std::ranges::any_of(owed_, IsAbandoned) ? 0 : NEVER_DUE; });
  // Held by nobody, they are granted at the first chance.
  for (RewardData& bundle : Decode(Debts::OwedRewards.Read())) {
    OwedReward& reward = owed_.emplace_back();
    reward.bundle_ = std::make_shared<RewardData>(std::move(bundle));
  }
}

void RewardLedger::GrantStored() {
  // Only those of the last run are still here: a debt of this run has a holder until the first frame's end.
  GrantAbandoned();
  Store();  // also when nothing could be read
}

void RewardLedger::Enter(const OwedReward& reward) {
  // Whoever hears of the quit after the ledger may still run up a debt.
  if (is_quitting_) return reward.Grant();
  owed_.push_back(reward);
  Store();
}

bool RewardLedger::IsAbandoned(const OwedReward& reward) { return reward.bundle_.use_count() == 1 || !reward.IsOwed(); }

void RewardLedger::GrantAbandoned() {
  bool granted = false;
  {
    const Batch batch(*this);
    for (OwedReward& reward : std::exchange(owed_, {})) {
      if (IsAbandoned(reward)) {
        granted = true;
        reward.Credit();
      } else {
        owed_.push_back(std::move(reward));
      }
    }
  }
  if (granted) Store();
}

void RewardLedger::GrantAll() {
  is_quitting_ = true;
  {
    const Batch batch(*this);
    for (const OwedReward& reward : std::exchange(owed_, {})) reward.Credit();
  }
  Store();
}

void RewardLedger::Store() const {
  if (is_granting_) return;  // the batch stores once it is whole
  std::vector<RewardData> bundles;
  for (const OwedReward& reward : owed_) {
    if (reward.IsOwed()) bundles.push_back(*reward.bundle_);
  }
  Debts::OwedRewards.Write(Encode(bundles));
}

}  // namespace solitaire
