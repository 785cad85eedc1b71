/*
 * Decides whether an ad may show, hands the request to ZythAdHandler and reacts to the reports
 * that come back. Init connects the listeners, and the SDK starts later, once, so its first
 * reports find them in place. An interstitial passes the level count, SDK state, next-game
 * interval and readiness checks in that order. A rewarded video carries its reward in a shared
 * request from the moment it is earned until the close shows it. Banner and MRec visibility is
 * decided again at each load report.
 */
#include "ads/policy/AdManager.h"

#include <utility>

#include "ads/policy/AdLinks.h"
#include "ads/sdk/ZythAdHandler.h"
#include "ads/sdk/ZythAdSdk.h"
#include "engine/panels/PanelKit.h"
#include "foundation/config/GameConfig.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/config/TestManager.h"
#include "foundation/events/GEvent.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/native/RuvoManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "foundation/ui/UITraits.h"
#include "foundation/util/Util.h"
#include "services/analytics/AnalyticManager.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace solitaire {
namespace {

using Kind = AdReport::Kind;

constexpr std::string_view TAG = "TestCase";
constexpr double REMOTE_CONFIG_PATIENCE = 5;  // seconds
// The remote next-game interval that allows no interstitial at all.
constexpr int NEVER = -1;

AdLinks& Game() { return Instances().Get<AdLinks>(); }

ZythAdHandler& Handler() { return ZythAdHandler::Instance(); }

void On(const Owner& owner, AdType type, Kind kind, std::function<void(const AdReport&)> handler) {
  Handler().Reports.Of(type, kind).Connect(owner, std::move(handler));
}

std::string ErrorOf(const AdReport& report) { return report.error.value_or(""); }

std::string GetAdAdjustToken(std::string_view event) {
  const AdanalyticTemplate* row = TemplateManager::Instance().GetAdanalyticTemplate().Find(event);
  return row ? row->AndroidWord : "";
}

ZythAdjustTokens GetAdjustTokens() {
  ZythAdjustTokens::Builder builder;
  for (const auto& slot : ZythAdjustTokens::SLOTS) builder.TokenOf(slot.event, GetAdAdjustToken(slot.event));
  return builder.Build();
}

void SendAdjustTokens() {
  try {
    // Catching the error here lets OnFirebaseFetchSuccess go on to its remaining SDK calls.
    // Exceptions of other types still pass through.
    ZythAdSdk::SetAdjustTokens(GetAdjustTokens());
  } catch (const std::invalid_argument& error) {
    RuvoLog::StaticLogError(TAG, "{0}", error.what());  // ads work without attribution
  }
}

// Only the exact text [true] counts as agreement; any other result is passed on as a refusal.
void OnIdfaTrackStateCallBack(const std::string& result) { Game().SetTrackingAgreed(result == "[true]"); }

int DaysSinceInstall() {
  const DateTime first_launch = TimeTool::GetDatetimeFromUtcsecond(Contains::FirstLaunchTime.Get());
  // The cast drops the fraction, so 1.9 days give 1. This counts elapsed days, not changes of
  // calendar date.
  return static_cast<int>((Clock().Now().LocalSeconds() - first_launch.LocalSeconds()) / TimeTool::DAY_SECOND);
}

}  // namespace

void AdManager::Init() {
  Handler().OnSdkInitSuccessCallBack.Connect(*this, [this] { IsInitSuccess = true; });
  ListenToFullScreenAds();
  ListenToBannerAndMrec();
  ListenToConsent();
  Notices().On<Firebase_Fetch_Success>(*this, [this](const Firebase_Fetch_Success&) { OnFirebaseFetchSuccess(); });
}

void AdManager::StartSdkManually() {
  Util::Delay(*this, REMOTE_CONFIG_PATIENCE, [this] { OnFirebaseFetchSuccess(); });
}

void AdManager::OnFirebaseFetchSuccess() {
  // The fetch notice and the patience timer both end up here, and the timer is not cancelled. The
  // exchange returns false to the first caller and true to later ones, so the SDK is started once.
  if (std::exchange(is_sdk_started_, true)) return;
  RuvoLog::Log(*this, TAG, "AdManager--FirebaseManager OnFirebaseFetchSuccess");
  const bool is_debug = !TestManager::Instance().product;
  ZythAdSdk::EnableDebug(is_debug);
  ZythAdSdk::OnRemoteConfigFetchCompleted();
  Handler().InitSDK();
  Handler().InitConsentManager(GdprTool::Max, GameConfig::Instance().URL_Privacy);
  SendAdjustTokens();
  ZythAdSdk::EnableDebug(is_debug);
  ZythAdSdk::SetDayCountSinceInstall(DaysSinceInstall());
}

void AdManager::ShowMediationDebugger() const { ZythAdSdk::ShowMediationDebugger(); }

bool AdManager::ShowInterstitial(InterstitialType type) {
  const std::string placement(NameOf(type));
  std::optional<std::string_view> limitation = InterstitialLimitation(type);
  if (!limitation) {
    // Remembered because the Closed report is handled without looking at a placement; it decides
    // there whether the next-game interval starts again.
    _curInterstititalType = type;
    if (!InterstitialLoaded()) limitation = ZythAdShowLimitation::ADNotReady;
  }
  if (limitation) {
    ZythAdHandler::ReportShowAdLimitedByClient(AdType::Interstitial, *limitation, placement);
    return false;
  }
  Handler().ShowAd(AdType::Interstitial, placement);
  is_ad_showing_ = true;
  RuvoLog::StaticLog(TAG, "播放的第一个位置的广告。");
  return true;
}

std::optional<std::string_view> AdManager::InterstitialLimitation(InterstitialType type) const {
  const int count = Contains::GetToalCompleteLevelCount();
  const int limit = FirebaseManager::Instance().GetRemoteInterstitialLimit();
  RuvoLog::Log(*this, TAG, "enter interstitial,now level count:{0},now remote config value:{1}", count, limit);
  // At these two placements the count already includes the game that has just been won.
  const bool is_after_win = type == InterstitialType::CompleteLevel || type == InterstitialType::NextGame;
  // With a limit of 3, a count of 3 is refused after a win and 4 is allowed; at the other
  // placements 2 is refused and 3 is allowed. Either way three games must have been completed
  // before the current one.
  if (is_after_win ? count <= limit : count < limit) {
    RuvoLog::Log(*this, TAG, "play interstitial refused because of remote config,next level");
    return "LimitedByLevel";
  }
  if (!IsInitSuccess) return "SdkNotInit";
  const bool is_old_install = Contains::InstallVersionToCode() < Contains::CheckedLocalSkinVersion;
  // The interval applies only at NextGame and only to installs whose version code is below
  // CheckedLocalSkinVersion; everyone else has passed all the checks by now.
  return type == InterstitialType::NextGame && is_old_install ? NextGameLimitation() : std::nullopt;
}

std::optional<std::string_view> AdManager::NextGameLimitation() const {
  const int interval = FirebaseManager::Instance().AbTestGetInterstitialNextLimitTime();
  if (interval == NEVER) {
    RuvoLog::StaticLog(TAG, "AbTestGetInterstitialNextLimitTime:{0}", interval);
    return "FbNotPlay";
  }
  // Counts from the close of the last CompleteLevel interstitial, or from the clock's zero if none
  // has closed in this run.
  const int elapsed = static_cast<int>(Clock().Time() - _lastCompleteLevelIntertitialTime);
  RuvoLog::StaticLog(TAG, "AbTestGetInterstitialNextLimitTime:{0}; interval: {1}", interval, elapsed);
  // The elapsed time is already cut to whole units, so with an interval of 60 a wait of 60.9 is
  // refused and 61 is allowed. An interval of 0 sets no wait.
  if (interval > 0 && elapsed <= interval) return "FbLessLimitedTime";
  return std::nullopt;
}

bool AdManager::InterstitialLoaded() const { return Handler().IsAdLoaded(AdType::Interstitial); }

void AdManager::LoadInterstitial() const { Handler().TriggerAd(AdType::Interstitial); }

void AdManager::ShowRewardVideo(RewardedVideoType type, VideoReward reward) {
  const std::string placement(NameOf(type));
  if (!RewardedVideoLoaded()) {
    return ZythAdHandler::ReportShowAdLimitedByClient(AdType::RewardedVideo, ZythAdShowLimitation::ADNotReady,
                                                      placement);
  }
  // Set before the Displayed report, so IsAdShowing also covers the wait for the video to appear.
  // The DisplayFailed, Rewarded and Closed reports clear it.
  is_ad_showing_ = true;
  // A second request before the first video closes takes its place; what the first had earned, the ledger grants.
  video_ = std::make_shared<VideoRequest>(VideoRequest{.reward = std::move(reward)});
  // The callback shares ownership of its request. If a later call replaces video_, this one still
  // closes and shows its own request, not the newer one.
  Handler().ShowAd(AdType::RewardedVideo, placement, [request = video_](bool is_rewarded) {
    // Marked before anything else, so that a reward report arriving during or after Show can no
    // longer earn on this request.
    request->is_closed = true;
    // Whatever Show leaves has no holder once this ends, and the ledger grants it.
    const OwedReward earned = std::exchange(request->earned, {});
    // Show needs three things: the plug-in calls the video rewarded, EarnVideoReward has put
    // something in the request, and the caller supplied a Show.
    if (is_rewarded && earned.IsOwed() && request->reward.Show) request->reward.Show(earned);
  });
}

void AdManager::EarnVideoReward() {
  // Once something is owed, a repeated reward report stops here, so Earn, which may draw a random
  // prize, does not run again for the same video.
  if (!video_ || video_->is_closed || video_->earned.IsOwed() || !video_->reward.Earn) return;
  RewardData bundle = video_->reward.Earn();
  // An empty bundle creates no debt, and the close then skips Show.
  if (!bundle.RewardItems.empty()) video_->earned = OwedReward(std::move(bundle));
}

bool AdManager::RewardedVideoLoaded() const { return Handler().IsAdLoaded(AdType::RewardedVideo); }

void AdManager::LoadRewardVideo() const {
  // A request made before the SDK has reported its start is dropped, not queued, so the caller has
  // to ask again.
  if (IsInitSuccess) Handler().TriggerAd(AdType::RewardedVideo);
}

void AdManager::RequestBanner() const {
  if (IsInitSuccess) Handler().TriggerAd(AdType::Banner);
}

void AdManager::ShowBanner() const {
  if (!Panels().IsAnyOpenWith(PanelTraits::KEEPS_BANNER_AWAY)) Handler().ShowAd(AdType::Banner);
}

void AdManager::HideBanner() const { Handler().HideAd(AdType::Banner); }

void AdManager::ShowMrec() const { Handler().ShowAd(AdType::MRec); }

void AdManager::HideMrec() const { Handler().HideAd(AdType::MRec); }

bool AdManager::IsSubjectToGdpr() const { return ZythAdSdk::IsSubjectToGdpr(); }

void AdManager::SetHasUserConsent(bool GDPR) const { ZythAdSdk::SetHasUserConsent(GDPR); }

bool AdManager::ShouldShowConsentDialog(bool force) const {
  // The pause flag follows this result: it stays true until the dismiss callback in
  // ListenToConsent clears it, and is written as false at once when no dialog appears.
  const bool is_asking = ZythAdSdk::ShowConsentDialog(force);
  // Coming back from the plug-in's dialog must not open the pause panel.
  Game().SetAppPauseByUser(is_asking);
  return is_asking;
}

void AdManager::ListenToFullScreenAds() {
  constexpr AdType INTERSTITIAL = AdType::Interstitial;
  On(*this, INTERSTITIAL, Kind::Loaded, [this](const AdReport& report) {
    RuvoLog::Log(*this, TAG, "InterstitialLoadedSuccessCallBack :{0}", report.ad_id);
    Events().Send(GEvent::Interstitial_Ads_Change_State);
  });
  On(*this, INTERSTITIAL, Kind::LoadFailed, [this](const AdReport& report) {
    RuvoLog::Log(*this, TAG, "InterstitialLoadedFailedCallBack :{0}", ErrorOf(report));
    AnalyticManager::Instance().AdAnalyticInterstitialLoadFail(ErrorOf(report));
  });
  On(*this, INTERSTITIAL, Kind::Displayed, [this](const AdReport&) {
    is_ad_showing_ = true;
    Events().Send(GEvent::Interstitial_Ads_Change_State);
    // Stops scaled game time while the ad covers the screen; the Closed handler sets it back to 1.
    Clock().SetTimeScale(0);
  });
  On(*this, INTERSTITIAL, Kind::DisplayFailed,
     [](const AdReport& report) { AnalyticManager::Instance().AdAnalyticInterstitialShowFail(ErrorOf(report)); });
  On(*this, INTERSTITIAL, Kind::Closed, [this](const AdReport&) {
    Clock().SetTimeScale(1);
    is_ad_showing_ = false;
    Events().Send(GEvent::Interstitial_Ads_Change_State);
    // Only an ad at CompleteLevel moves the mark from which NextGameLimitation measures; closing
    // one at another placement leaves it alone.
    if (_curInterstititalType == InterstitialType::CompleteLevel) _lastCompleteLevelIntertitialTime = Clock().Time();
  });

  constexpr AdType VIDEO = AdType::RewardedVideo;
  On(*this, VIDEO, Kind::Loaded, [this](const AdReport& report) {
    RuvoLog::Log(*this, TAG, "RewardedVideoLoadedSuccessCallBack :{0}", report.ad_id);
    Events().Send(GEvent::Reward_Ads_Change_State);
  });
  On(*this, VIDEO, Kind::LoadFailed, [this](const AdReport& report) {
    RuvoLog::Log(*this, TAG, "RewardedVideoLoadedFailedCallBack :{0}", ErrorOf(report));
    AnalyticManager::Instance().AdAnalyticRewardedLoadFail(ErrorOf(report));
  });
  On(*this, VIDEO, Kind::Displayed, [this](const AdReport&) { is_ad_showing_ = true; });
  On(*this, VIDEO, Kind::DisplayFailed, [this](const AdReport& report) {
    is_ad_showing_ = false;
    AnalyticManager::Instance().AdAnalyticRewardedPlayFail(ErrorOf(report));
  });
  On(*this, VIDEO, Kind::Rewarded, [this](const AdReport&) {
    is_ad_showing_ = false;
    // This has to happen before the ShowAd callback closes the request, because EarnVideoReward
    // ignores a closed one.
    EarnVideoReward();
  });
  On(*this, VIDEO, Kind::Closed, [this](const AdReport&) {
    Events().Send(GEvent::Reward_Ads_Change_State);
    is_ad_showing_ = false;
  });
}

void AdManager::ListenToBannerAndMrec() {
  On(*this, AdType::Banner, Kind::Loaded, [this](const AdReport&) {
    const bool is_covered = Panels().IsAnyOpenWith(PanelTraits::HIDES_LOADED_BANNER);
    // A banner can finish loading on any screen, so each load shows or hides it afresh. ShowBanner
    // still applies its own panel check, which uses a different trait.
    Game().IsPlayScreenEntered() && !is_covered ? ShowBanner() : HideBanner();
    // The flag is already true when the signal goes out, so a listener that asks MayShowBanner
    // gets the new answer. Later loads find it set and emit nothing.
    if (!std::exchange(may_show_banner_, true)) BannerArrived.Emit();
  });
  On(*this, AdType::Banner, Kind::LoadFailed, [this](const AdReport& report) {
    RuvoLog::Log(*this, TAG, "BannerLoadedFailedCallBack :{0}", ErrorOf(report));
    AnalyticManager::Instance().AdAnalyticBannerLoadFail(ErrorOf(report));
  });
  On(*this, AdType::MRec, Kind::Loaded,
     [this](const AdReport&) { Panels().IsAnyOpenWith(PanelTraits::SHOWS_MREC) ? ShowMrec() : HideMrec(); });
  On(*this, AdType::MRec, Kind::LoadFailed,
     [this](const AdReport& report) { RuvoLog::Log(*this, TAG, "MrecLoadedFailedCallBack :{0}", ErrorOf(report)); });
}

void AdManager::ListenToConsent() {
  Handler().ConsentCheckResultCallback.Connect(*this, [this](bool isSubjectToGdpr) {
    // The argument of this log call is what opens the consent dialog, so removing the line as mere
    // logging would also remove the dialog.
    if (isSubjectToGdpr) RuvoLog::Log(*this, TAG, "gdpr state :{0}", ShouldShowConsentDialog(/*force=*/false));
  });
  Handler().ConsentDialogDismissCallback.Connect(*this, [] { Game().SetAppPauseByUser(false); });
  RuvoManager::Instance().IdfaTrackStateCallBack.Connect(*this, OnIdfaTrackStateCallBack);
}

}  // namespace solitaire
