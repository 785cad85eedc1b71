// The remote configuration, and the way to the analytics service behind it.
//
// Every read answers the built-in default until the launch's one fetch has succeeded, which is announced by the
// notice Firebase_Fetch_Success.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "services/analytics/EventParams.h"
#include "services/remoteconfig/FirebaseKey.h"

namespace solitaire {

// A newer version on offer.
struct UpdateInfo {
  std::string upgdate_to_version;
  int forced_updating = 0;  // not 0: the prompt cannot be closed
};

class FirebaseManager final : public Singleton<FirebaseManager> {
 public:
  FirebaseManager();

  void InitSDK();
  // Empty until the service has told it.
  const std::string& GetInstanceId() const;
  // Dropped while the service has not started.
  void LogEvent(std::string_view name, const EventParams& params) const;

  bool IsRemoteConfigFetchSuccess() const { return _isRemoteConfigFetchSuccess; }

  // The key must have a default of that kind.
  bool GetBoolRemoteConfig(std::string_view key) const;
  std::string GetStringRemoteConfig(std::string_view key) const;
  int GetIntRemoteConfig(std::string_view key) const;
  float GetFloatRemoteConfig(std::string_view key) const { return static_cast<float>(GetDoubleRemoteConfig(key)); }
  double GetDoubleRemoteConfig(std::string_view key) const;

  bool IsShowGDPR() const { return GetBoolRemoteConfig(FirebaseKey::GDPR_SHOW); }
  bool IsUseAmazonLogic() const { return GetBoolRemoteConfig(FirebaseKey::USE_AMAZON_LOGIC); }
  float GetAdValueTop10() const { return GetFloatRemoteConfig(FirebaseKey::Ad_Value_Remote_Config_TOP10); }
  float GetAdValueTop20() const { return GetFloatRemoteConfig(FirebaseKey::Ad_Value_Remote_Config_TOP20); }
  float GetAdValueTop30() const { return GetFloatRemoteConfig(FirebaseKey::Ad_Value_Remote_Config_TOP30); }
  float GetAdValueTop40() const { return GetFloatRemoteConfig(FirebaseKey::Ad_Value_Remote_Config_TOP40); }
  int GetRemoteInterstitialLimit() const { return GetIntRemoteConfig(FirebaseKey::INTERSTITIAL_LIMIT); }
  int AbTestGetInterstitialNextLimitTime() const {
    return GetIntRemoteConfig(FirebaseKey::AB_Test_Interstitial_Next_Interval);
  }

  // Nothing unless the configuration offers a version above this one.
  std::optional<UpdateInfo> UpdateCheck() const;

 private:
  void AddDefaultValue(std::string_view key, SdkValue value) { _defaultDic.emplace_back(key, std::move(value)); }
  // As its decimal text says, so that the service and the ad plug-in hold 0.4 and not 0.4000000059604645.
  void AddDefaultValue(std::string_view key, std::same_as<float> auto value) {
    AddDefaultValue(key, EventParam(key, value).value);
  }
  void SetDefaultValues() const;
  void FirebaseInitSuccessCallBack();
  void RemoteConfigFetchSuccessCallBack();
  static void OnMessageTokenReceivedSuccesss(const std::string& token);

  template <typename T>
  T RemoteConfig(std::string_view key) const;

  bool _isInit = false;
  bool _isRemoteConfigFetchSuccess = false;
  SdkValues _defaultDic;
};

}  // namespace solitaire
