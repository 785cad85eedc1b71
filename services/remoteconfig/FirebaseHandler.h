// What FirebaseManager sees of the service: calls go on to FirebaseHelper, and its events come back as callbacks.
#pragma once

#include "services/remoteconfig/FirebaseHelper.h"

namespace solitaire::Wexo_Firebase {

class FirebaseHandler final : public Singleton<FirebaseHandler> {
 public:
  static FirebaseHandler& Inst() { return Instance(); }

  // Call it once, since a second call would connect the three events again.
  void InitSDK() {
    helper_.FirebaseInitSuccessEvent.Connect(*this, [this] { FirebaseInitSuccessCallBack.Emit(); });
    helper_.RemoteConfigFetchSuccessEvent.Connect(*this, [this] { RemoteConfigFetchSuccessCallBack.Emit(); });
    helper_.MessageTokenReceivedSuccessEvent.Connect(
        *this, [this](const std::string& token) { MessageTokenReceivedSuccess.Emit(token); });
    // Comes after the connections, so that an event raised during the start itself is still passed
    // on.
    helper_.InitSDK();
  }

  // The helper's InitDefaultValues also starts the fetch. A success comes back through
  // RemoteConfigFetchSuccessCallBack; a failed fetch raises nothing.
  void InitDefaultValuesAndFetch(const SdkValues& defaults) { helper_.InitDefaultValues(defaults); }
  void InitMessage(bool haveNotificationLimits) { helper_.InitFirebaseMessaging(haveNotificationLimits); }
  void LogEvent(std::string_view name, const EventParams& params) const { helper_.LogEvent(name, params); }
  bool IsInit() const { return helper_.IsInit(); }
  const std::string& GetInstanceId() const { return helper_.GetInstanceId(); }

  // Answers nothing before the service has started or for an empty key, so the caller needs a
  // default of its own.
  template <typename T>
  std::optional<T> GetRemoteConfigValue(std::string_view key) const {
    return helper_.GetRemoteConfigValue<T>(key);
  }

  // Connect to these before InitSDK, as FirebaseManager does, or an early event finds no listener.
  Signal<> FirebaseInitSuccessCallBack;
  Signal<> RemoteConfigFetchSuccessCallBack;
  Signal<const std::string&> MessageTokenReceivedSuccess;

 private:
  FirebaseHelper& helper_ = FirebaseHelper::Instance();
};

}  // namespace solitaire::Wexo_Firebase
