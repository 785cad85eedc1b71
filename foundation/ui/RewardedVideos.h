// Rewarded videos as the standard button needs them. The ad policy answers for them; start-up routes them there
// (foundation/startup/GameLinks.cpp):
//
//   if (RewardedVideos* videos = Instances().FindOrMake<RewardedVideos>()) ...
#pragma once

#include <functional>

namespace solitaire {

// The placements at which screens offer a rewarded video. A placement's name travels to the ad plug-in as
// ads/policy/AdTypes.h spells it.
enum class RewardedVideoType {
  None,
  LevelClear,
  Shop,
  QuitShop,
  DailyGift,
  Magic,
  LuckyBoxSingle,
  Normal,
  SuperMagic,
  Dial,
  NoMoreMove,
  CollectBag,
  FirstVictory,
  ShopMaigc,
  ThemePackage,
  TutorialDial,
  DailyChallenge,
  Total,  // an analytics key, not a placement
};

class RewardedVideos {
 public:
  virtual bool RewardedVideoLoaded() const = 0;
  // `onReward` gets true when a video has paid its reward.
  virtual void ShowRewardVideo(RewardedVideoType type, std::function<void(bool)> onReward) = 0;

 protected:
  ~RewardedVideos() = default;
};

}  // namespace solitaire
