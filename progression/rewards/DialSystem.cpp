/*
 * Turns the rows of the dial table into slots and picks one of them by weight. The pick is a row's
 * id, while the slots are listed in row order, so a caller that indexes the slots with the pick
 * needs each id to equal its row's position.
 */
#include "progression/rewards/DialSystem.h"

#include "engine/core/Random.h"
#include "engine/scene/ResourceKit.h"
#include "foundation/config/TemplateManager.h"

namespace solitaire {
namespace {

constexpr int TOTAL_WEIGHT = DialTemplate::TOTAL_WEIGHT;

// The highest roll passes every row and falls to slot 0, which makes up for the roll of 0 that there is not.
int SlotOf(int roll) {
  // With first weights of 10 and 20, rolls 1 to 9 stop at the first row and rolls 10 to 29 at the
  // second.
  int sum = 0;
  for (const DialTemplate& row : TemplateManager::Instance().GetDialTemplate()) {
    sum += row.weight;
    if (sum > roll) return row.id;
  }
  return 0;
}

}  // namespace

RewardData DialItemData::ToReward(bool isDouble) const {
  RewardData reward;
  // An unused half of the slot has type None and is left out, so a slot with one prize gives one
  // item.
  for (const auto& [type, count] : {std::pair(RewardItem, RewardCnt), std::pair(RewardItemTwo, RewardCntTwo)}) {
    if (type != ItemType::None) reward.RewardItems.push_back(RewardItem::Counted(type, isDouble ? 2 * count : count));
  }
  return reward;
}

std::vector<DialItemData> DialSystem::GetDialItemDatas() {
  std::vector<DialItemData> slots;
  for (const DialTemplate& row : TemplateManager::Instance().GetDialTemplate()) {
    slots.push_back({GetRewardSpriteByImgName(row.ImgName), static_cast<ItemType>(row.AwardType), row.AwardCnt,
                     static_cast<ItemType>(row.AwardTypeTwo), row.AwardCntTwo});
  }
  return slots;
}

Sprite DialSystem::GetRewardSpriteByImgName(std::string_view imgName) {
  return Resources().FindSprite("dial", imgName);
}

int DialSystem::RandomReward(bool isUseTimes) {
  if (isUseTimes) PlayerPlayDialTimesByDay.Set(PlayerPlayDialTimesByDay.Get() + 1);
  return CurRandomIndex = SlotOf(Rng().Range(1, TOTAL_WEIGHT + 1));
}

}  // namespace solitaire
