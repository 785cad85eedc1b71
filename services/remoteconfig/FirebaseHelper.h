// The only code that calls the SDK of the remote-configuration, analytics and push-messaging service.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/sdk/RemoteConfigSdk.h"
#include "services/analytics/EventParams.h"

namespace solitaire::Wexo_Firebase {

class FirebaseHelper final : public Singleton<FirebaseHelper> {
 public:
  void InitSDK();
  // Sets the defaults and starts the launch's one fetch.
  void InitDefaultValues(const SdkValues& defaults);
  void InitFirebaseMessaging(bool haveNotificationLimits);
  void LogEvent(std::string_view name, const EventParams& params) const;

  template <typename T>
  std::optional<T> GetRemoteConfigValue(std::string_view key) const {
    return _isInit && !key.empty() ? Instances().Get<RemoteConfigSdk>().Get<T>(key) : std::nullopt;
  }

  bool IsInit() const { return _isInit; }
  const std::string& GetInstanceId() const { return _firebaseInstanceId; }

  Signal<> FirebaseInitSuccessEvent;
  Signal<> RemoteConfigFetchSuccessEvent;
  Signal<const std::string&> MessageTokenReceivedSuccessEvent;  // the push token
  Signal<const std::string&> MessageReceivedSuccessEvent;       // the sender

 private:
  void DependenciesChecked(bool available);
  void FetchComplete(bool success);

  bool _isInit = false;
  std::string _firebaseInstanceId;
};

}  // namespace solitaire::Wexo_Firebase
