// What AnalyticManager sees of the attribution and social SDKs: calls go on to AnalyticHelper, and its events come
// back as callbacks.
#pragma once

#include "services/analytics/AnalyticHelper.h"

namespace solitaire::Wexo_Analytics {

// Stands between AnalyticManager and AnalyticHelper, mostly as a plain relay. Two methods do more:
// InitAdjustSDK wires the helper's signals to the ones here before starting the SDK, and
// AdjustLogEvent tidies the token and chooses between a plain and a revenue event. Receivers
// should connect to the public signals before calling InitAdjustSDK, or they may miss an early
// answer.
class AnalyticHandler final : public Singleton<AnalyticHandler> {
 public:
  static AnalyticHandler& Inst() { return Instance(); }

  void InitAdjustSDK(const std::string& appToken, bool isProduct) {
    helper_.AdjustGetGoogleAdIdEvent.Connect(*this,
                                             [this](const std::string& id) { AdjustGetGoogleAdIdCallback.Emit(id); });
    helper_.AdjustAttributionChangedEvent.Connect(
        *this, [this](const TextPairs& attribution) { AdjustAttributionChangedCallback.Emit(attribution); });
    helper_.InitAdjustSDK(appToken, isProduct);
  }

  // The token is taken by value so that its spaces can be stripped from a copy: "ab c1 " goes out
  // as "abc1". Other whitespace stays.
  void AdjustLogEvent(std::string token, const EventParams& params, bool isRevenue) const {
    std::erase(token, ' ');
    isRevenue ? helper_.AdjustTrackRevenue(token, params) : helper_.AdjustLogEvent(token, params);
  }

  void SetDeviceToken(std::string_view token) const { helper_.SetDeviceToken(token); }
  void AdjustImpressDataLog(const EventParams& impression) const { helper_.AdjustImpressDataLog(impression); }
  void InitFacebookSDK() const { helper_.InitFacebookSDK(); }
  void FacebookLogEvent(std::string_view name, const EventParams& params) const {
    helper_.FacebookLogEvent(name, params);
  }
  void FBLogAchieveLevelEvent(int level) const { helper_.FBLogAchieveLevelEvent(level); }
  void OnAPause(bool pause) const { helper_.OnAPause(pause); }

  Signal<const std::string&> AdjustGetGoogleAdIdCallback;
  Signal<const TextPairs&> AdjustAttributionChangedCallback;

 private:
  AnalyticHelper& helper_ = AnalyticHelper::Inst();
};

}  // namespace solitaire::Wexo_Analytics
