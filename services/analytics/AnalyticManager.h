// The one entry for analytics events.
//
//   AnalyticManager::Instance().LogEvent(GAnalyticKey::rate_us_show);
//
// An event goes to the QA counters, to the analytics service and, when a design table gives it a token, to the
// attribution service.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "foundation/net/Json.h"
#include "services/analytics/EventParams.h"
#include "services/analytics/GAnalyticKey.h"

namespace solitaire {

struct AnalyticConfig final : Singleton<AnalyticConfig> {
  std::string AdjustId;  // the attribution service's app token, a setting
};

class AnalyticManager final : public Singleton<AnalyticManager> {
 public:
  // Starts the attribution service, the social SDK and the remote configuration.
  void InitSDK();

  // An empty name sends nothing.
  void LogEvent(std::string_view name, const EventParams& params = {}, bool isRevenue = false) const;
  // Reaches the social SDK as well. The attribution service reads the parameters "revenue" and "currency".
  void TrackRevenue(std::string_view name, const EventParams& params) const;
  void AdjustLogEvent(std::string_view name, const EventParams& params, bool isRevenue) const;

  void SetDeviceToken(std::string_view token) const;
  void OnAPause(bool pause) const;
  void AdImpressionTrackedEvent(std::string_view sid, std::string_view stype) const;
  void AdjustImpressDataLog(const EventParams& impression) const;

  // The events that are built from the game's state; see AnalyticManagerEvents.cpp.
  void AnalyticLevelClear(bool isCreateNewRecord) const;
  void AnalyticSubmitRate(int starCnt) const {
    LogEvent(GAnalyticKey::rate_us_submit, {{GAnalyticKey::star, starCnt}});
  }
  void AnalyticGameHintClick() const { LogToolClick(GAnalyticKey::game_main_hints_click); }
  void AnalyticGameUndoClick() const { LogToolClick(GAnalyticKey::game_main_undo_click); }
  void AnalyticGameMagicClick() const { LogToolClick(GAnalyticKey::game_main_magic_click); }

  // The catalogue has no event for an ad's failure, so these send nothing.
  void AdAnalyticBannerLoadFail(std::string_view /*error*/) const {}
  void AdAnalyticInterstitialLoadFail(std::string_view /*error*/) const {}
  void AdAnalyticInterstitialShowFail(std::string_view /*error*/) const {}
  void AdAnalyticRewardedLoadFail(std::string_view /*error*/) const {}
  void AdAnalyticRewardedPlayFail(std::string_view error) const;

 private:
  static void AdjustGetGoogleAdIdCallback(const std::string& id);
  void AdjustAttributionChangedCallback(const TextPairs& attribution) const;
  void LogToolClick(std::string_view name) const;
};

}  // namespace solitaire
