// The player's experience and level, and what the level table ties to them: titles, badges and rewards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Sprite.h"
#include "foundation/config/Templates.h"
#include "foundation/wallet/RewardData.h"

namespace solitaire {

struct LevelTitleItemData {
  std::string ToString() const;

  std::string TitleName;
  int TitleIndex = 0;  // the first level that bears the title
};

// The reward for reaching a level.
struct LevelUpData {
  // Empty when there is nothing to grant.
  RewardData Bundle() const;

  int CurLevelIndex = 1;
  Sprite SpriteReward;
  ItemType RewardType = ItemType::None;  // None: nothing to grant
  std::string RewardParam;
  std::string RewardDes;
};

class LevelUpManager final : public Singleton<LevelUpManager> {
 public:
  // Takes up experience and level after someone else has stored them.
  void RefreshData();
  // Stores a restored level and experience, and takes them up.
  void Restore(int level, int totalExp);
  // True when the level rose.
  bool AddExp(int exp);

  // The level that so much experience reaches, which is the level of the player who has it.
  static int LevelAt(int total_exp);

  int GetCurLevelId() const { return CurLevelId; }
  bool IsHighestLevel() const { return RowOf(CurLevelId + 1) == nullptr; }
  // Progress inside the current level. The highest level is always full.
  int GetCurLevelTotalExp() const;
  double GetCurLevelExpPercent() const;

  // A level beyond the table needs 0 and has neither badge nor title.
  int GetNeedExpThisLevel() const { return NeedExpOf(CurLevelId); }
  int GetNeedExpNextLevel() const { return NeedExpOf(CurLevelId + 1); }
  int GetNeedExpNextTwoLevel() const { return NeedExpOf(CurLevelId + 2); }
  static Sprite GetLevelTitleSpriteByLevelIndex(int level);
  Sprite GetCurLevelTitleSprite() const { return GetLevelTitleSpriteByLevelIndex(CurLevelId); }
  Sprite GetNextLevelTitleSprite() const { return GetLevelTitleSpriteByLevelIndex(CurLevelId + 1); }
  std::string GetCurLevelTitleString() const;

  // The distinct titles in level order, in the language of the launch.
  const std::vector<LevelTitleItemData>& GetLevelTitleItemDatas() const { return level_titles_; }
  LevelTitleItemData GetLevelTitleItemData(int index) const;
  // The level in row `index` of a list that has the newest first.
  int GetLevelIdByReverseOrder(int index) const { return CurLevelId - index; }

  // The reward of the current level. A random one is drawn afresh at each call.
  LevelUpData GetRewardInfo() const;
  static Sprite GetRewardSprite(ItemType rewardType, const std::string& rewardParam);

  static constexpr std::string_view UNKNOWN_TITLE = "???";

  int TotalExp = 0;
  int CurLevelId = 1;

 private:
  void OnSingletonInit() override;
  void GrantSkinsOfReachedLevels() const;

  static const LevelupTemplate* RowOf(int level);
  static int NeedExpOf(int level);

  std::vector<LevelTitleItemData> level_titles_;
};

}  // namespace solitaire
