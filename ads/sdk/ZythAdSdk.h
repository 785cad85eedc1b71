// The ad SDK as a whole: debugging, mediation, consent and reporting. Single ads are ZythAdHandler's business.
#pragma once

#include "ads/sdk/DedaRorBridge.h"
#include "ads/sdk/ZythLogger.h"

namespace solitaire::ZythAdSdk {

// ZythLogger keeps a flag of its own, which D and E check for each message, so the same value has
// to go both there and to the bridge.
inline void EnableDebug(bool enable) {
  // Set before the bridge is called, so anything that call logs through ZythLogger already follows
  // the new setting.
  ZythLogger::Instance().LogEnabled = enable;
  DedaRorBridge().EnableDebug(enable);
}
inline bool IsSdkInitialized() { return DedaRorBridge().IsSdkInitialized(); }
inline std::string GetSdkVersion() { return DedaRorBridge().GetSdkVersion(); }
inline void OnRemoteConfigFetchCompleted() { DedaRorBridge().OnRemoteConfigFetchCompleted(); }

inline Mediation GetMediation() { return DedaRorBridge().GetMediation(); }
inline void SetDefaultMediation(Mediation mediation) { DedaRorBridge().SetDefaultMediation(mediation); }
inline void SwitchMediation(Mediation mediation) { DedaRorBridge().SwitchMediation(mediation); }
inline void ShowMediationDebugger() { DedaRorBridge().ShowMediationDebugger(); }

inline bool IsSubjectToGdpr() { return DedaRorBridge().IsSubjectToGdpr(); }
// Only forwards the request and the bridge's answer; it makes no call to SetHasUserConsent itself.
inline bool ShowConsentDialog(bool force) { return DedaRorBridge().ShowConsentDialog(force); }
inline void SetHasUserConsent(bool isConsent) { DedaRorBridge().SetHasUserConsent(isConsent); }

// A record comes from ZythAdjustTokens::Builder::Build, which throws when a required token is
// missing or empty, so no check is repeated here.
inline void SetAdjustTokens(const ZythAdjustTokens& adjustTokens) { DedaRorBridge().SetAdjustTokens(adjustTokens); }
// CountedEvent has just Top10 to Top60, so the two revenue events cannot be asked for here.
inline int GetFrequencyOfEvent(CountedEvent eventIndex) { return DedaRorBridge().GetFrequencyOfEvent(eventIndex); }
inline double GetLtAdValue() { return DedaRorBridge().GetLtAdValue(); }
inline void SetGameLevel(int currentLevel) { DedaRorBridge().SetGameLevel(currentLevel); }
inline void SetUserId(const std::string& userIdentifier) { DedaRorBridge().SetUserId(userIdentifier); }
inline void SetExtraParameter(const std::string& key, const std::string& value) {
  DedaRorBridge().SetExtraParameter(key, value);
}
inline void SetDayCountSinceInstall(int dayCount) { DedaRorBridge().SetDayCountSinceInstall(dayCount); }
inline void SetIsLogTaEvent(bool isLog) { DedaRorBridge().SetIsLogTaEvent(isLog); }
inline bool IsLogTaEvent() { return DedaRorBridge().IsLogTaEvent(); }
// Does not look at IsLogTaEvent first, and passes an empty optional on as such.
inline void TrackEvent(const std::string& eventName, const std::optional<AdEventParameters>& parameters) {
  DedaRorBridge().TrackEvent(eventName, parameters);
}

}  // namespace solitaire::ZythAdSdk
