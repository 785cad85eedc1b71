// Rewarded videos as the standard button needs them. The ad policy answers for them; start-up routes them there
// (startup/GameLinks.cpp):
//
//   if (RewardedVideos* videos = Instances().FindOrMake<RewardedVideos>()) ...
#pragma once

#include <functional>

#include "foundation/wallet/OwedReward.h"

namespace solitaire {

// The placements at which screens offer a rewarded video. A placement's name travels to the ad plug-in as
// foundation/ui/AdTypes.h spells it.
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

// What a video pays. The player owns it from the frame in which the ad layer reports it earned, though a page of
// the ad may still follow: `Earn` runs in that frame and answers the bundle, which is owed from then on. `Show` gets
// the debt once the video has closed and takes it to show it. What nobody takes, the ledger grants quietly (see
// OwedReward), so a kill or a quit on the ad's last page loses nothing.
struct VideoReward {
  std::function<RewardData()> Earn;
  std::function<void(const OwedReward&)> Show;
};

class RewardedVideos {
 public:
  virtual bool RewardedVideoLoaded() const = 0;
  virtual void ShowRewardVideo(RewardedVideoType type, VideoReward reward) = 0;

 protected:
  ~RewardedVideos() = default;
};

}  // namespace solitaire
