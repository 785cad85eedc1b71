// The only code that calls the attribution SDK and the app events of the social SDK.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/sdk/AttributionSdk.h"
#include "foundation/net/Json.h"
#include "services/analytics/EventParams.h"

namespace solitaire::Wexo_Analytics {

class AnalyticHelper final : public Singleton<AnalyticHelper> {
 public:
  static AnalyticHelper& Inst() { return Instance(); }

  void InitAdjustSDK(const std::string& appToken, bool isProduct);
  void SetDeviceToken(std::string_view token) const;
  void AdjustLogEvent(const std::string& token, const EventParams& params) const;
  // The parameters "revenue" and "currency" become the event's revenue.
  void AdjustTrackRevenue(const std::string& token, const EventParams& params) const;
  void AdjustImpressDataLog(const EventParams& impression) const;

  void InitFacebookSDK() const;
  void FacebookLogEvent(std::string_view name, const EventParams& params) const;
  void FBLogAchieveLevelEvent(int level) const;
  void OnAPause(bool pause) const;

  Signal<const std::string&> AdjustGetGoogleAdIdEvent;
  Signal<const TextPairs&> AdjustAttributionChangedEvent;

 private:
  void AttributionChangedCallback(const AttributionSdk::Attribution& attribution) const;
};

}  // namespace solitaire::Wexo_Analytics
