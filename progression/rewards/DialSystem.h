// The prize wheel's model: its slots, the weighted pick, and how many spins the player has had.
#pragma once

#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Sprite.h"
#include "foundation/prefs/Contains.h"
#include "foundation/wallet/RewardData.h"

namespace solitaire {

struct DialItemData {
  RewardData ToReward(bool isDouble) const;

  Sprite SpriteReward;
  ItemType RewardItem = ItemType::None;
  int RewardCnt = 0;
  ItemType RewardItemTwo = ItemType::None;
  int RewardCntTwo = 0;
};

class DialSystem final : public Singleton<DialSystem> {
 public:
  static constexpr int SPINS_PER_DAY = 5;
  // Spins paid with a video; the free one does not count.
  static constexpr const Contains::DayCountProperty& PlayerPlayDialTimesByDay = Contains::PlayerPlayDialTimesByDay;
  // The prize of the first, free spin has been granted.
  static constexpr Contains::BoolProperty IsCompleteTutorialDial{"IsCompleteTutorialDial"};

  static std::vector<DialItemData> GetDialItemDatas();
  // Empty when the wheel has no picture of that name.
  static Sprite GetRewardSpriteByImgName(std::string_view imgName);
  static bool CanUseDial() { return PlayerPlayDialTimesByDay.Get() < SPINS_PER_DAY; }
  // Picks a slot by the table's weights. With `isUseTimes` it counts as one of today's spins.
  int RandomReward(bool isUseTimes);

  int CurRandomIndex = 0;
};

}  // namespace solitaire
