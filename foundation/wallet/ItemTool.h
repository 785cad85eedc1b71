// The wallet: the one place where the player's items change hands. Balances live in the preferences and themes in the
// theme catalogue. Every change of a balance sends GEvent::Item_Info_Update.
//
//   if (ItemTool::UseItemCount(ItemType::Coin, price)) ItemTool::GetConsumableItem(ItemType::Magic, 1);
#pragma once

#include <string>

#include "engine/core/Owner.h"
#include "foundation/wallet/RewardData.h"

namespace solitaire::ItemTool {

// 0 for anything but coins, magic and hints.
int GetItemCount(ItemType type);
// False, and nothing changes, when the balance is short.
bool UseItemCount(ItemType type, int count);

// These credit at once. A balance stops at the ends of an int.
void AddConsumableItem(ItemType type, int count);
void AddUnConsumableItem(ItemType type, const std::string& name);
void AddItem(const RewardItem& item);

// Grants through the reward pop-up, after any bundles that came earlier. Nothing is lost if the application quits
// meanwhile (see OwedReward). `onComplete` runs once, when this bundle's pop-up has closed; one that captures `this`
// is wrapped in Guard.
void GetItem(RewardData data, bool showUseNow = false, Action onComplete = {});

// With `useAni` these go through GetItem; without it they credit at once and never call `onComplete`.
void GetConsumableItem(ItemType itemType, int count, bool useAni = true, Action onComplete = {});
void GetConsumableItems(ItemType itemTypeOne, int countOne, ItemType itemTypeTwo, int countTwo, bool useAni = true,
                        Action onComplete = {});
void GetUnConsumableItem(ItemType itemType, const std::string& name, bool useAni = true, bool showUseNow = false,
                         Action onComplete = {});
void GetUnConsumableItem(ItemType itemTypeOne, const std::string& nameOne, ItemType itemTypeTwo,
                         const std::string& nameTwo, bool useAni = true, bool showUseNow = false,
                         Action onComplete = {});

}  // namespace solitaire::ItemTool
