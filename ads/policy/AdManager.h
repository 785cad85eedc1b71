// The ad policy: the one place where screens ask for ads.
//
//   AdManager::Instance().ShowInterstitial(InterstitialType::Replay);  // the caller goes on, ad or no ad
//   AdManager::Instance().ShowRewardVideo(RewardedVideoType::Dial, {.Earn = DrawPrize, .Show = Guard(Spin)});
//
// A button that offers a video uses BtnBase::AddRewardedVideoListener instead. The events Reward_Ads_Change_State and
// Interstitial_Ads_Change_State tell when what is loaded may have changed.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "foundation/ui/AdTypes.h"

namespace solitaire {

class AdManager final : public Singleton<AdManager>, public RewardedVideos {
 public:
  // Starts listening. The SDK starts when the remote configuration arrives...
  void Init();
  // ...or five seconds after this call, whichever comes first.
  void StartSdkManually();
  void ShowMediationDebugger() const;

  // True when one will show; the time scale is 0 while it does. A refusal is reported to the plug-in with its reason.
  bool ShowInterstitial(InterstitialType type);
  bool InterstitialLoaded() const;
  void LoadInterstitial() const;

  // The reward is earned, and owed, in the frame in which the plug-in reports it; it is shown once that video has
  // closed. A video closed without a reward report earns nothing and calls neither part.
  void ShowRewardVideo(RewardedVideoType type, VideoReward reward) override;
  bool RewardedVideoLoaded() const override;
  void LoadRewardVideo() const;

  void RequestBanner() const;
  // Does nothing while the preload screen, the pause panel or a consent panel is open.
  void ShowBanner() const;
  void HideBanner() const;
  void ShowMrec() const;
  void HideMrec() const;
  // Whether a banner has loaded in this run, and so may show below the table; until one does, the table keeps no room
  // for it. BannerArrived tells of the first.
  bool MayShowBanner() const { return may_show_banner_; }
  Signal<> BannerArrived;

  bool IsSubjectToGdpr() const;
  void SetHasUserConsent(bool GDPR) const;
  // True when the plug-in shows its dialog.
  bool ShouldShowConsentDialog(bool force) const;

  // An interstitial or a rewarded video counts as on screen.
  bool IsAdShowing() const { return is_ad_showing_; }

  bool IsInitSuccess = false;

 private:
  void ListenToFullScreenAds();
  void ListenToBannerAndMrec();
  void ListenToConsent();
  void OnFirebaseFetchSuccess();
  // Owes what the video on screen pays, in the frame in which the plug-in reports it earned.
  void EarnVideoReward();
  // The reason for which an interstitial may not show, its readiness aside.
  std::optional<std::string_view> InterstitialLimitation(InterstitialType type) const;
  std::optional<std::string_view> NextGameLimitation() const;

  // The rewarded video on screen, and what it has earned so far.
  struct VideoRequest {
    VideoReward reward;
    OwedReward earned;
    bool is_closed = false;
  };
  std::shared_ptr<VideoRequest> video_;
  InterstitialType _curInterstititalType = InterstitialType::None;
  double _lastCompleteLevelIntertitialTime = 0;
  bool is_ad_showing_ = false;
  bool is_sdk_started_ = false;
  bool may_show_banner_ = false;
};

}  // namespace solitaire
