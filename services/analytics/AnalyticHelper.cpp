/*
 * Translates the game's event parameters into the forms the two SDKs take, and turns the
 * attribution SDK's answers into signals. Attribution calls go straight through, while social
 * events are sent only once that SDK has started; earlier ones are dropped, not queued. The social
 * SDK's start is attempted by InitFacebookSDK and again on each resume that finds it not running.
 */
#include "services/analytics/AnalyticHelper.h"

#include <algorithm>

#include "engine/sdk/SocialSdk.h"
#include "foundation/log/RuvoLog.h"

namespace solitaire::Wexo_Analytics {
namespace {

constexpr std::string_view TAG = "Analytics";

AttributionSdk& Attribution() { return Instances().Get<AttributionSdk>(); }
SocialSdk& Social() { return Instances().Get<SocialSdk>(); }

}  // namespace

void AnalyticHelper::InitAdjustSDK(const std::string& appToken, bool isProduct) {
  Attribution().Start({.app_token = appToken,
                       .environment = isProduct ? "production" : "sandbox",
                       .log_level = "info",
                       .tracks_preinstall = true,
                       .attribution_changed = Guard([this](const auto& now) { AttributionChangedCallback(now); })});
  // The id arrives through a callback, so listeners get it by signal and cannot read it when this
  // method returns.
  Attribution().RequestAdvertisingId(Guard([this](const std::string& id) {
    RuvoLog::Log(*this, TAG, "Advertising id:{0}", id);
    AdjustGetGoogleAdIdEvent.Emit(id);
  }));
}

void AnalyticHelper::AttributionChangedCallback(const AttributionSdk::Attribution& attribution) const {
  RuvoLog::Log(*this, TAG, "The attribution has changed");
  TextPairs pairs;
  const auto add = [&](const char* name, const std::optional<std::string>& value) {
    // Absent fields are left out rather than sent empty: if only network and adid are known, the
    // list has two pairs. The signal is emitted even when the list is empty.
    if (!value) return;
    RuvoLog::Log(*this, TAG, "{0}:{1}", name, *value);
    pairs.emplace_back(name, *value);
  };
  add("trackerName", attribution.trackerName);
  add("trackerToken", attribution.trackerToken);
  add("network", attribution.network);
  add("campaign", attribution.campaign);
  add("adgroup", attribution.adgroup);
  add("creative", attribution.creative);
  add("clickLabel", attribution.clickLabel);
  add("adid", attribution.adid);
  AdjustAttributionChangedEvent.Emit(pairs);
}

void AnalyticHelper::SetDeviceToken(std::string_view token) const { Attribution().SetDeviceToken(token); }

void AnalyticHelper::AdjustLogEvent(const std::string& token, const EventParams& params) const {
  AttributionSdk::Event event{token};
  // Each value is turned into text, numbers included, because callback parameters are text pairs.
  for (const auto& [name, value] : params) event.callback_parameters.emplace_back(name, TextOf(value));
  Attribution().TrackEvent(event);
}

void AnalyticHelper::AdjustTrackRevenue(const std::string& token, const EventParams& params) const {
  AttributionSdk::Event event{token};
  AttributionSdk::Revenue revenue;
  for (const auto& [name, value] : params) {
    if (name == "revenue") {
      // An amount that does not parse counts as 0, which the check after the loop treats as no
      // revenue.
      revenue.amount = ParseNumber<double>(TextOf(value)).value_or(0);
    } else if (name == "currency") {
      revenue.currency = TextOf(value);
    } else {
      event.callback_parameters.emplace_back(name, TextOf(value));
    }
  }
  // Revenue needs both parts: 0.99 with USD is attached, 0.99 without a currency is not. The event
  // is still tracked then, but the amount appears nowhere in it, since the loop kept it out of the
  // callback parameters.
  if (revenue.amount != 0 && !revenue.currency.empty()) event.revenue = revenue;
  Attribution().TrackEvent(event);
}

void AnalyticHelper::AdjustImpressDataLog(const EventParams& impression) const {
  // Only this one parameter is used; an impression without it sends nothing.
  const auto payload = std::ranges::find(impression, "json_representation", &EventParam::name);
  if (payload != impression.end()) Attribution().TrackAdRevenue("mopub", TextOf(payload->value));
}

void AnalyticHelper::InitFacebookSDK() const {
  // Activation waits for the start to finish, hence the callback.
  Social().Init(Guard([] { Social().ActivateApp(); }));
}

void AnalyticHelper::FacebookLogEvent(std::string_view name, const EventParams& params) const {
  if (!Social().IsInitialized()) return RuvoLog::Log(*this, TAG, "The social SDK has not started; not sent:{0}", name);
  SdkValues parameters;
  for (const auto& [key, value] : params) parameters.emplace_back(key, value);
  // An event without parameters carries no value at all, while one with parameters carries 0.0.
  Social().LogAppEvent(name, params.empty() ? std::nullopt : std::optional(0.0), parameters);
}

void AnalyticHelper::FBLogAchieveLevelEvent(int level) const {
  // Before the SDK has started the level is dropped without a log line, unlike in
  // FacebookLogEvent.
  if (Social().IsInitialized()) Social().LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", level}});
}

void AnalyticHelper::OnAPause(bool pause) const {
  if (pause) return;
  // Starting the SDK reports the activation from its own callback, so returning here avoids a
  // second report.
  if (!Social().IsInitialized()) return InitFacebookSDK();
  Social().ActivateApp();
  RuvoLog::Log(*this, TAG, "Activation reported");
}

}  // namespace solitaire::Wexo_Analytics
