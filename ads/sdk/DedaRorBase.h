// Every request to the ad plug-in: its method name, and the order and types of its arguments. Where a request goes is
// up to the two bridges in DedaRorBridge.h. What the plug-in sends back arrives at DedaRorCallbacks.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/sdk/AdType.h"
#include "ads/sdk/ZythAdjustTokens.h"
#include "engine/native/JavaBridge.h"

namespace solitaire {

using AdEventParameters = std::vector<std::pair<std::string, JavaValue>>;

class DedaRorBase {
 public:
  DedaRorBase(const DedaRorBase&) = delete;
  DedaRorBase& operator=(const DedaRorBase&) = delete;
  virtual ~DedaRorBase() = default;

  // SDK, mediation and consent
  std::string GetSdkVersion() const { return Call("getSdkVersion", {}).AsString(); }
  void InitializeSdk() const { Call("initializeSdk", {}); }
  void InitializeSdk(Mediation mediation) const { Call("initializeSdkWithMediation", {ToInt(mediation)}); }
  bool IsSdkInitialized() const { return Call("isSdkInitialized", {}).AsBool(); }
  void SetIsLogTaEvent(bool isLog) const { Call("setIsLogTaEvent", {isLog}); }
  bool IsLogTaEvent() const { return Call("isLogTaEvent", {}).AsBool(); }
  void InitConsentManager(GdprTool defaultGdprTool, const std::string& privacyPolicyLink) const {
    Call("initConsentManager", {ToInt(defaultGdprTool), privacyPolicyLink});
  }
  bool IsSubjectToGdpr() const { return Call("isSubjectToGDPR", {}).AsBool(); }
  bool ShowConsentDialog(bool force) const { return Call("showConsentDialog", {force}).AsBool(); }
  void SetHasUserConsent(bool hasUserConsent) const { Call("setHasUserConsent", {hasUserConsent}); }
  Mediation GetMediation() const { return ToMediation(Call("getPlatform", {}).AsInt()); }
  void SetDefaultMediation(Mediation mediation) const { Call("setDefaultMediationPlatform", {ToInt(mediation)}); }
  void SwitchMediation(Mediation mediation) const { Call("switchMediationPlatform", {ToInt(mediation)}); }
  void EnableDebug(bool enable) const { Call("enableDebug", {enable}); }
  void ShowMediationDebugger() const { Call("showMediationDebugger", {}); }

  // Ad units of any format. Only a banner or an MRec has use for the position.
  void Load(AdType type, const std::string& adId, AdPosition position, const NullableText& placement) const;
  bool IsReady(AdType type, const std::string& adId) const;
  void Show(AdType type, const std::string& adId, const NullableText& placement) const;
  void Destroy(AdType type, const std::string& adId) const;
  void SetExtraParametersForMax(AdType type, const std::string& adId, const std::string& key,
                                const std::string& value) const;
  // These two do nothing for a full-screen format.
  void Hide(AdType type, const std::string& adId) const;
  void EnableAutoRefresh(AdType type, const std::string& adId, bool enable) const;
  // And this one does nothing for the others.
  void SetReloadAfterFailed(AdType type, const std::string& adId, bool reload) const;

  // Reporting and attribution
  void ReportShowAdLimitedByClient(const std::string& adId, std::string_view limitation,
                                   const NullableText& placement) const;
  void SetAdjustTokens(const ZythAdjustTokens& adjustTokens) const;
  void SetGameLevel(int currentLevel) const { Call("setGameLevel", {currentLevel}); }
  void SetUserId(const std::string& userIdentifier) const { Call("setUserId", {userIdentifier}); }
  void SetExtraParameter(const std::string& key, const std::string& value) const {
    Call("setExtraParameter", {key, value});
  }
  int GetFrequencyOfEvent(CountedEvent eventIndex) const {
    return Call("getFrequencyOfEvent", {ToInt(eventIndex)}).AsInt();
  }
  double GetLtAdValue() const { return Call("getLtAdValue", {}).AsDouble(); }
  void SetDayCountSinceInstall(int dayCount) const { Call("setDayCountSinceInstall", {dayCount}); }
  // Throws std::invalid_argument, and sends nothing, when a parameter is null or an object.
  void TrackEvent(const std::string& eventName, const std::optional<AdEventParameters>& parameters) const;

  // The plug-in's own copy of the remote configuration
  std::string GetRcString(std::string_view key, const std::string& defaultValue) const {
    return Call("getRcString", {std::string(key), defaultValue}).AsString();
  }
  double GetRcDouble(std::string_view key, double defaultValue) const {
    return Call("getRcDouble", {std::string(key), defaultValue}).AsDouble();
  }
  int GetRcInt(std::string_view key, int defaultValue) const {
    return Call("getRcInt", {std::string(key), defaultValue}).AsInt();
  }
  bool GetRcBool(std::string_view key, bool defaultValue) const {
    return Call("getRcBool", {std::string(key), defaultValue}).AsBool();
  }
  void OnRemoteConfigFetchCompleted() const { Call("onRemoteConfigFetchCompleted", {}); }

 protected:
  // Sets up the receiver, so that it stands before any message can come back.
  DedaRorBase();

 private:
  virtual JavaValue Call(std::string_view method, const JavaArguments& arguments) const = 0;
  JavaValue CallFor(AdType type, std::string_view pattern, const JavaArguments& arguments) const;
};

}  // namespace solitaire
