/*
 * Credits and spends the player's balances and passes themes on to the catalogue through Links().
 * The bundle-building grants all end in Give, which either sends the whole bundle to the pop-up or
 * credits it item by item. AddItem then splits counted items from themes.
 */
#include "foundation/wallet/ItemTool.h"

#include "foundation/events/GEvent.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/prefs/Contains.h"
#include "foundation/util/Util.h"
#include "foundation/wallet/WalletLinks.h"

namespace solitaire::ItemTool {
namespace {

// Null marks a type without a balance. The pointer leads to the stored preference itself, so
// callers can both read and set it.
const Contains::CountProperty* BalanceOf(ItemType type) {
  if (type == ItemType::Coin) return &Contains::CoinCount;
  if (type == ItemType::Magic) return &Contains::MagicCount;
  return type == ItemType::Hint ? &Contains::HintCount : nullptr;
}

void Give(RewardData bundle, bool useAni, bool showUseNow, Action onComplete) {
  if (useAni) return GetItem(std::move(bundle), showUseNow, std::move(onComplete));
  // Without the pop-up, showUseNow has no effect either.
  for (const RewardItem& item : bundle.RewardItems) AddItem(item);
}

}  // namespace

int GetItemCount(ItemType type) {
  const auto* balance = BalanceOf(type);
  return balance ? balance->Get() : 0;
}

bool UseItemCount(ItemType type, int count) {
  // The type is checked first because GetItemCount answers 0 for a theme, and a count of 0 would
  // then pass as paid.
  if (!BalanceOf(type) || GetItemCount(type) < count) return false;
  AddConsumableItem(type, -count);
  return true;
}

void AddConsumableItem(ItemType type, int count) {
  // Spending comes here with a negative count: a balance of 500 and -300 leave 200.
  if (const auto* balance = BalanceOf(type)) balance->Set(Util::SaturatingAdd(balance->Get(), count));
  Events().Send(GEvent::Item_Info_Update);
}

void AddUnConsumableItem(ItemType type, const std::string& name) {
  WalletLinks& themes = Links();
  if (type == ItemType::BG) {
    themes.GotBoardSkin(name);
  } else if (type == ItemType::CardBack) {
    themes.GotCardSkin(name);
  } else if (const auto card = SkinCard::FromParam(name); card && type == ItemType::CardFront) {
    // For CardFront, "8|A_Hearts" unlocks the card A_Hearts of skin 8. A parameter that doesn't
    // parse falls through to the error below.
    themes.GotCollectingFrontCard(card->skin_id, card->card_uid);
  } else if (const auto skin_id = ParseNumber(name); skin_id && type == ItemType::CardFrontComplete) {
    themes.GotFrontSkin(*skin_id);
  } else {
    // Counted types end here too; nothing is granted.
    RuvoLog::StaticLogError("ItemTool", "no theme item of type {0}: {1}", static_cast<int>(type), name);
  }
}

void AddItem(const RewardItem& item) {
  if (item.IsConsumable()) return AddConsumableItem(item.ItemType, item.Number());
  AddUnConsumableItem(item.ItemType, item.ItemParam);
}

void GetItem(RewardData data, bool showUseNow, Action onComplete) {
  Links().ShowReward(std::move(data), showUseNow, std::move(onComplete));
}

void GetConsumableItem(ItemType itemType, int count, bool useAni, Action onComplete) {
  Give({{RewardItem::Counted(itemType, count)}}, useAni, false, std::move(onComplete));
}

// Both items travel in one bundle, so they share one pop-up and one onComplete.
void GetConsumableItems(ItemType itemTypeOne, int countOne, ItemType itemTypeTwo, int countTwo, bool useAni,
                        Action onComplete) {
  Give({{RewardItem::Counted(itemTypeOne, countOne), RewardItem::Counted(itemTypeTwo, countTwo)}}, useAni, false,
       std::move(onComplete));
}

void GetUnConsumableItem(ItemType itemType, const std::string& name, bool useAni, bool showUseNow, Action onComplete) {
  Give({{RewardItem{itemType, name}}}, useAni, showUseNow, std::move(onComplete));
}

void GetUnConsumableItem(ItemType itemTypeOne, const std::string& nameOne, ItemType itemTypeTwo,
                         const std::string& nameTwo, bool useAni, bool showUseNow, Action onComplete) {
  Give({{RewardItem{itemTypeOne, nameOne}, RewardItem{itemTypeTwo, nameTwo}}}, useAni, showUseNow,
       std::move(onComplete));
}

}  // namespace solitaire::ItemTool
