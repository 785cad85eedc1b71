// The life of the ad units: starts the plug-in, loads each unit when its status allows it, shows and hides it, and
// passes the plug-in's reports on. Whether an ad may be shown is for AdManager to say.
//
// The banner is requested first and the other formats after its first answer. A full-screen ad is requested again
// when it closes; nothing is requested again merely because it failed.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "ads/sdk/AdConfig.h"
#include "ads/sdk/AdReport.h"
#include "ads/sdk/ZythEnabledAdFormats.h"
#include "engine/core/Singleton.h"

namespace solitaire {

enum class LoadAdStatus { Idle, Loading, Success, Showing, Shown, Failed };

class ZythAdHandler final : public Singleton<ZythAdHandler> {
 public:
  // Told when the video closes whether it was watched to its reward.
  using RewardCallback = std::function<void(bool)>;

  // Once. With every format switched off the plug-in is never initialised.
  void InitSDK();
  void InitConsentManager(GdprTool defaultGdprTool, const std::string& privacyPolicyLink);
  bool Initialized() const { return _isInitSuccess; }

  // These do nothing, or answer false, until the plug-in has reported itself initialised.
  void TriggerAd(AdType adType, const NullableText& placement = {});
  void ShowAd(AdType adType, const NullableText& placement = {}, RewardCallback rvRewardedCallBack = {});
  void HideAd(AdType adType) const;
  bool IsAdLoaded(AdType adType) const;
  void DestroyAd(AdType adType);
  void EnableAdAutoRefresh(AdType adType, bool enable) const;
  void SetExtraParameterForMaxAd(AdType adType, const std::string& key, const std::string& value) const;

  void LoadAdByData(const AdData& adData, const NullableText& placement = {});
  static void SetReloadAfterFailed(AdType adType, bool reload);
  static void ReportShowAdLimitedByClient(AdType adType, std::string_view limitation, const NullableText& placement);

  LoadAdStatus GetStatusBydId(const std::string& adUnitId) const;
  void SetStatusBydId(const std::string& adUnitId, LoadAdStatus status) { _loadKeyValues[adUnitId] = status; }

  Signal<> OnSdkInitSuccessCallBack;
  Signal<bool> ConsentCheckResultCallback;
  Signal<> ConsentDialogDismissCallback;
  // Raised once the unit's status has followed the report, except for a display failure and a banner's load failure.
  AdSignals Reports;

 private:
  void AddEventListener();
  void OnSdkInitialized();
  void TryToLoadOtherAdsAfterBannerResult();
  void OnReport(const AdReport& report);
  void OnClosed(const AdReport& report);
  bool IsNeedToLoadAd(const std::string& adUnitId) const;
  // Like Initialized, but says so in the log when it is not.
  bool CheckInitialized() const;

  bool _isInitSuccess = false;
  bool _shouldLoadOtherAdsAfterBannerResult = false;
  RewardCallback _rvRewardedCallBack;
  bool _tempRvRewardedGotten = false;
  std::map<std::string, LoadAdStatus> _loadKeyValues;
  ZythEnabledAdFormats _enabledAdFormats;
};

}  // namespace solitaire
