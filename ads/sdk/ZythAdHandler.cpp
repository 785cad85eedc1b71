/*
 * Moves each ad unit through its load statuses as game requests and plug-in reports come in.
 * InitSDK connects the listeners and starts the plug-in; OnSdkInitialized then requests the
 * banner, whose first result releases the other formats. Loads go through LoadAdByData, which
 * refuses a disabled format or a unit that is Loading, Success or Showing. Statuses are kept by ad
 * unit id in _loadKeyValues, and OnReport updates them and passes the reports on through Reports.
 */
#include "ads/sdk/ZythAdHandler.h"

#include <utility>

#include "ads/sdk/DedaRorBridge.h"
#include "ads/sdk/DedaRorCallbacks.h"
#include "ads/sdk/ZythLogger.h"

namespace solitaire {
namespace {

using Kind = AdReport::Kind;

// In the order of AdReport::Kind.
constexpr std::array EVENT_NAMES = {"Loaded", "LoadFailed", "Displayed",      "DisplayFailed", "Clicked",
                                    "Opened", "Hidden",     "ReceivedReward", "Expanded",      "Collapsed"};

// A loaded banner with id b1 gives "Banner_OnAdLoadedEvent --- adUnitId:b1;". The wording and
// punctuation vary by kind: Closed is logged as Hidden, Opened has no closing semicolon, and a
// displayed rewarded video is logged as OnAdRevenuePaidEvent.
std::string DebugLine(const AdReport& report) {
  const bool is_video = report.type == AdType::RewardedVideo;
  if (is_video && report.kind == Kind::Displayed) return Format("OnAdRevenuePaidEvent --- adUnitId:{0};", report.ad_id);

  std::string line = Format("{0}_OnAd{1}Event --- adUnitId:{2}", FormatOf(report.type).name,
                            EVENT_NAMES.at(static_cast<std::size_t>(report.kind)), report.ad_id);
  const std::string error = report.error.value_or("");
  if (is_video && report.kind == Kind::DisplayFailed) return line + Format("; ErrorInfo:{0}; ", error);
  if (report.IsFailure()) return line + ";ErrorInfo:" + error;
  if (report.kind == Kind::Rewarded)
    return line + Format("; Label:{0}; Amount:{1};", report.reward_label, report.reward_amount);
  return report.kind == Kind::Opened ? line : line + ";";
}

// An interstitial that failed to display keeps its status until the plug-in reports it closed.
std::optional<LoadAdStatus> StatusAfter(const AdReport& report) {
  if (report.kind == Kind::Loaded) return LoadAdStatus::Success;
  if (report.kind == Kind::Displayed) return LoadAdStatus::Shown;
  if (report.kind == Kind::LoadFailed) return LoadAdStatus::Failed;
  if (report.kind == Kind::DisplayFailed && report.type == AdType::RewardedVideo) return LoadAdStatus::Failed;
  // Clicked, Opened, Rewarded, Expanded and Collapsed leave the status alone. Closed doesn't get
  // this far, because OnReport hands it to OnClosed first.
  return std::nullopt;
}

// A listener that asks for the unit again on one of these two failures is refused by the load gate.
bool IsRaisedBeforeItsStatus(const AdReport& report) {
  return report.kind == (report.type == AdType::Banner ? Kind::LoadFailed : Kind::DisplayFailed);
}

}  // namespace

void ZythAdHandler::InitSDK() {
  // The switches are read before the plug-in starts, because OnSdkInitialized and LoadAdByData
  // rely on them. The default passed for each is on.
  for (const AdFormat& format : AD_FORMATS) {
    _enabledAdFormats.SetEnabled(format.type, DedaRorBridge().GetRcBool(format.switch_key, true));
  }
  AddEventListener();
  if (!_enabledAdFormats.IsAnyEnabled()) return;

  _isInitSuccess = false;
  // Connected before InitializeSdk, so an answer that comes during that call is not missed.
  DedaRorCallbacks::Instance().OnSdkInitializedCallback.Connect(*this, [this] { OnSdkInitialized(); });
  DedaRorBridge().InitializeSdk(Rc2Mediation(DedaRorBridge().GetRcInt(ZythRemoteConfigKeys::AdSdkMediation, 0)));
}

void ZythAdHandler::InitConsentManager(GdprTool defaultGdprTool, const std::string& privacyPolicyLink) {
  DedaRorCallbacks& callbacks = DedaRorCallbacks::Instance();
  // The plug-in's consent signals are passed on through this class's own, and are connected before
  // the request that leads to them.
  callbacks.OnConsentCheckResultCallback.Connect(
      *this, [this](bool isSubject) { ConsentCheckResultCallback.Emit(isSubject); });
  callbacks.OnConsentDialogDismissCallback.Connect(*this, [this] { ConsentDialogDismissCallback.Emit(); });
  DedaRorBridge().InitConsentManager(defaultGdprTool, privacyPolicyLink);
}

void ZythAdHandler::TriggerAd(AdType adType, const NullableText& placement) {
  // The banner is left out here; its load starts in OnSdkInitialized. A unit that isn't loaded
  // must still pass the status check in LoadAdByData.
  if (!CheckInitialized() || adType == AdType::Banner || IsAdLoaded(adType)) return;
  LoadAdByData(AdConfig::GetAdData(adType), placement);
}

void ZythAdHandler::ShowAd(AdType adType, const NullableText& placement, RewardCallback rvRewardedCallBack) {
  if (!CheckInitialized()) return;
  const std::string id = AdConfig::GetAdData(adType).Id;
  if (adType == AdType::RewardedVideo) {
    _rvRewardedCallBack = std::move(rvRewardedCallBack);
    // Cleared so that a reward left from an earlier video is not credited to this one.
    _tempRvRewardedGotten = false;
  }
  if (FormatOf(adType).is_full_screen) {
    if (!DedaRorBridge().IsReady(adType, id)) return;
    // Set before Show, so that a Displayed report arriving during the call is not overwritten.
    // Until that report, Showing keeps the unit from being loaded again.
    SetStatusBydId(id, LoadAdStatus::Showing);
  }
  DedaRorBridge().Show(adType, id, placement);
}

void ZythAdHandler::HideAd(AdType adType) const {
  // Unlike ShowAd, this stays silent in the log before initialisation.
  if (_isInitSuccess) DedaRorBridge().Hide(adType, AdConfig::GetAdData(adType).Id);
}

bool ZythAdHandler::IsAdLoaded(AdType adType) const {
  if (!_isInitSuccess) return false;
  const std::string id = AdConfig::GetAdData(adType).Id;
  // For a full-screen ad the plug-in itself is asked. A banner or an MRec is judged by the last
  // status recorded here.
  return FormatOf(adType).is_full_screen ? DedaRorBridge().IsReady(adType, id)
                                         : GetStatusBydId(id) == LoadAdStatus::Success;
}

void ZythAdHandler::DestroyAd(AdType adType) {
  if (!_isInitSuccess || FormatOf(adType).is_full_screen) return;
  const std::string id = AdConfig::GetAdData(adType).Id;
  // An MRec that is still loading is left alone, whereas a banner is destroyed even then.
  if (adType == AdType::MRec && GetStatusBydId(id) == LoadAdStatus::Loading) return;
  DedaRorBridge().Destroy(adType, id);
  // Idle lets the unit pass the load check again.
  SetStatusBydId(id, LoadAdStatus::Idle);
}

void ZythAdHandler::EnableAdAutoRefresh(AdType adType, bool enable) const {
  if (_isInitSuccess) DedaRorBridge().EnableAutoRefresh(adType, AdConfig::GetAdData(adType).Id, enable);
}

void ZythAdHandler::SetExtraParameterForMaxAd(AdType adType, const std::string& key, const std::string& value) const {
  if (CheckInitialized()) DedaRorBridge().SetExtraParametersForMax(adType, AdConfig::GetAdData(adType).Id, key, value);
}

void ZythAdHandler::LoadAdByData(const AdData& adData, const NullableText& placement) {
  if (!_enabledAdFormats.IsEnabled(adData.type) || !IsNeedToLoadAd(adData.Id)) return;
  // The plug-in may hold a ready video although the status here would allow a load; the status is
  // then left as it is.
  if (adData.type == AdType::RewardedVideo && DedaRorBridge().IsReady(adData.type, adData.Id)) return;
  // Set before Load, so that a second request is refused and a report arriving during the call has
  // the last word.
  SetStatusBydId(adData.Id, LoadAdStatus::Loading);
  DedaRorBridge().Load(adData.type, adData.Id, adData.position, placement);
}

void ZythAdHandler::SetReloadAfterFailed(AdType adType, bool reload) {
  DedaRorBridge().SetReloadAfterFailed(adType, AdConfig::GetAdData(adType).Id, reload);
}

void ZythAdHandler::ReportShowAdLimitedByClient(AdType adType, std::string_view limitation,
                                                const NullableText& placement) {
  DedaRorBridge().ReportShowAdLimitedByClient(AdConfig::GetAdData(adType).Id, limitation, placement);
}

LoadAdStatus ZythAdHandler::GetStatusBydId(const std::string& adUnitId) const {
  const auto found = _loadKeyValues.find(adUnitId);
  // A unit without an entry counts as Idle and may therefore be loaded.
  return adUnitId.empty() || found == _loadKeyValues.end() ? LoadAdStatus::Idle : found->second;
}

void ZythAdHandler::AddEventListener() {
  for (const AdFormat& format : AD_FORMATS) {
    for (const Kind kind : DedaRorCallbacks::KindsOf(format.type)) {
      // For a banner or an MRec these two are about the page behind a click, not about the unit.
      if (!format.is_full_screen && (kind == Kind::Opened || kind == Kind::Closed)) continue;
      DedaRorCallbacks::Instance().Reports.Of(format.type, kind).Connect(*this, [this](const AdReport& report) {
        OnReport(report);
      });
    }
  }
}

void ZythAdHandler::OnSdkInitialized() {
  _isInitSuccess = true;
  _shouldLoadOtherAdsAfterBannerResult = true;
  for (const AdData& unit : AdConfig::CurrMediationAdUnitConfigArray()) SetStatusBydId(unit.Id, LoadAdStatus::Idle);
  // Units of the mediation not in use are destroyed, so none stays behind after a switch.
  for (const AdData& unit : AdConfig::OppMediationAdUnitConfigArray()) DedaRorBridge().Destroy(unit.type, unit.Id);

  if (_enabledAdFormats.IsEnabled(AdType::Banner)) {
    LoadAdByData(AdConfig::GetAdData(AdType::Banner));
  } else {
    // With the banner switched off no banner report will come to release the other formats, so
    // they start now.
    TryToLoadOtherAdsAfterBannerResult();
  }
  OnSdkInitSuccessCallBack.Emit();
}

void ZythAdHandler::TryToLoadOtherAdsAfterBannerResult() {
  // The flag is taken on the first call, so later banner reports don't load the other formats
  // again. OnSdkInitialized sets it anew.
  if (!std::exchange(_shouldLoadOtherAdsAfterBannerResult, false)) return;
  for (const AdData& unit : AdConfig::CurrMediationAdUnitConfigArray()) {
    if (unit.type != AdType::Banner) LoadAdByData(unit);
  }
}

void ZythAdHandler::OnReport(const AdReport& report) {
  ZythLogger::D(DebugLine(report));
  if (report.kind == Kind::Closed) return OnClosed(report);

  // The reward is only remembered here; the callback waits until the video closes.
  if (report.kind == Kind::Rewarded) _tempRvRewardedGotten = true;
  const bool is_raised_first = IsRaisedBeforeItsStatus(report);
  // At this point a banner is normally still Loading and a full-screen ad still Showing, and
  // IsNeedToLoadAd refuses both.
  if (is_raised_first) Reports.Raise(report);
  if (const std::optional<LoadAdStatus> status = StatusAfter(report)) SetStatusBydId(report.ad_id, *status);
  if (!is_raised_first) Reports.Raise(report);
  if (report.type == AdType::Banner && (report.kind == Kind::Loaded || report.kind == Kind::LoadFailed)) {
    TryToLoadOtherAdsAfterBannerResult();
  } else if (report.type == AdType::Interstitial && report.kind == Kind::Opened) {
    // This loads the next interstitial while the current one is open, provided Displayed has
    // already moved the status from Showing to Shown. The position can be left out, since Load
    // ignores it for full-screen formats.
    LoadAdByData({report.type, report.ad_id});
  }
}

void ZythAdHandler::OnClosed(const AdReport& report) {
  if (report.type == AdType::RewardedVideo) {
    // Both are taken first, so that a callback which asks for the next video does not lose that one's reward.
    const bool is_rewarded = std::exchange(_tempRvRewardedGotten, false);
    if (const RewardCallback callback = std::exchange(_rvRewardedCallBack, nullptr)) callback(is_rewarded);
  }
  // Idle must come before the signal, so that a listener may request the unit itself. If it does,
  // the status becomes Loading and the request below is refused.
  SetStatusBydId(report.ad_id, LoadAdStatus::Idle);
  Reports.Raise(report);
  LoadAdByData({report.type, report.ad_id});
}

bool ZythAdHandler::IsNeedToLoadAd(const std::string& adUnitId) const {
  const LoadAdStatus status = GetStatusBydId(adUnitId);
  // Shown is accepted so that the next ad can load while the current one is on screen, and Failed
  // so that a later request can try again.
  return status == LoadAdStatus::Idle || status == LoadAdStatus::Shown || status == LoadAdStatus::Failed;
}

bool ZythAdHandler::CheckInitialized() const {
  if (!_isInitSuccess) ZythLogger::E("WexoSDK not initialize,please call InitSDK first.");
  return _isInitSuccess;
}

}  // namespace solitaire
