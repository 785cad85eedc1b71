/*
 * Calls the analytics, remote-configuration and messaging SDKs and turns their answers into
 * signals. InitSDK checks the dependencies; when they are there, _isInit is set and
 * FirebaseInitSuccessEvent goes out. InitDefaultValues then starts the fetch, and FetchComplete
 * activates what came before it tells the listeners. Event logging and configuration reads have no
 * effect until _isInit is set.
 */
#include "services/remoteconfig/FirebaseHelper.h"

#include "engine/sdk/AnalyticsSdk.h"
#include "foundation/log/RuvoLog.h"

namespace solitaire::Wexo_Firebase {
namespace {

constexpr std::string_view TAG = "Firebase";

AnalyticsSdk& Analytics() { return Instances().Get<AnalyticsSdk>(); }
RemoteConfigSdk& RemoteConfig() { return Instances().Get<RemoteConfigSdk>(); }

}  // namespace

void FirebaseHelper::InitSDK() {
  Analytics().CheckAndFixDependencies(Guard([this](bool available) { DependenciesChecked(available); }));
}

void FirebaseHelper::DependenciesChecked(bool available) {
  // Asked for even when the dependencies are missing. Until the answer comes GetInstanceId gives
  // an empty text.
  Analytics().RequestInstanceId(Guard([this](const std::string& id) { _firebaseInstanceId = id; }));
  if (!available) return RuvoLog::Log(*this, TAG, "SDK Init Failed: its dependencies are unavailable");
  // Set before the event, because listeners may log or read values at once and both test this
  // flag.
  _isInit = true;
  FirebaseInitSuccessEvent.Emit();
  RuvoLog::Log(*this, TAG, "SDK Init Succeed");
}

void FirebaseHelper::InitDefaultValues(const SdkValues& defaults) {
  RemoteConfig().SetDefaults(defaults);
  RemoteConfig().Fetch(Guard([this](bool success) { FetchComplete(success); }));
  RuvoLog::Log(*this, TAG, "Remote Config Set");
}

void FirebaseHelper::FetchComplete(bool success) {
  RuvoLog::Log(*this, TAG, success ? "Fetch completed" : "Fetch failed");
  // No event on failure and no second try here, so readers stay with their defaults.
  if (!success) return;
  // Fetched values take effect only when activated, so this must precede both the listing and the
  // event, whose listeners read them.
  RemoteConfig().Activate();
  RuvoLog::Log(*this, TAG, "Remote Cofig Fetch Saved in Local");
  for (const auto& [key, value] : RemoteConfig().Values()) {
    RuvoLog::Log(*this, TAG, "Remote Cofig Key:{0}  Value:{1}", key, TextOf(value));
  }
  RemoteConfigFetchSuccessEvent.Emit();
}

// The flag only picks the log line; the handlers are connected either way.
void FirebaseHelper::InitFirebaseMessaging(bool haveNotificationLimits) {
  Analytics().TokenReceived.Connect(*this, [this](const std::string& token) {
    // An empty token is dropped, so it cannot replace a good one that a listener holds.
    if (!token.empty()) MessageTokenReceivedSuccessEvent.Emit(token);
  });
  Analytics().MessageReceived.Connect(*this, [this](const std::string& sender) {
    RuvoLog::Log(*this, TAG, "Revice the Message:{0}", sender);
    MessageReceivedSuccessEvent.Emit(sender);
  });
  RuvoLog::Log(*this, TAG, haveNotificationLimits ? "Message Set" : "Don't have the Message Limit");
}

void FirebaseHelper::LogEvent(std::string_view name, const EventParams& params) const {
  // Events before the start are dropped, not kept for later.
  if (!_isInit) return RuvoLog::Log(*this, TAG, "Log Event Failed, SDK is not Init. Event Name:{0}", name);
  SdkValues parameters;
  for (const auto& [key, value] : params) {
    // The service knows numbers and texts only.
    parameters.emplace_back(key, std::holds_alternative<bool>(value) ? SdkValue(TextOf(value)) : value);
  }
  Analytics().LogEvent(name, parameters);
}

}  // namespace solitaire::Wexo_Firebase
