/*
 * Keeps the defaults of the remote configuration, starts the service and answers reads with a
 * fetched value if it is within bounds, else with the default. The constructor fills _defaultDic,
 * and InitSDK connects to FirebaseHandler and starts it. A successful start hands the defaults
 * over, which sets off the fetch; a successful fetch sets the flag that lets RemoteConfig ask the
 * service, and sends Firebase_Fetch_Success. UpdateCheck builds on the same reads to compare the
 * app's version with the configured one.
 */
#include "services/remoteconfig/FirebaseManager.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/native/SystemShell.h"
#include "foundation/events/GEvent.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/native/PlatformUtil.h"
#include "foundation/net/Json.h"
#include "foundation/threads/Loom.h"
#include "foundation/util/Util.h"
#include "services/analytics/AnalyticManager.h"
#include "services/remoteconfig/FirebaseHandler.h"

namespace solitaire {
namespace {

using Wexo_Firebase::FirebaseHandler;

constexpr std::string_view TAG = "Firebase";
constexpr int DEFAULT_FB_THRESHOLD = 10000;
constexpr int DEFAULT_INTERSTITIAL_LIMIT = 1;

// The numbers between the dots, without closing zeros, so that versions compare as these lists do.
// Empty when a part has no number.
std::vector<int> VersionParts(std::string_view version) {
  // "1.10" gives {1, 10}, which is above {1, 9} though the text sorts below "1.9". "1.7.0" and
  // "1.7" both give {1, 7}. A version of zeros only, such as "0.0", ends up empty too.
  std::vector<int> parts;
  for (std::string_view part : SplitText(version, ".")) {
    // Cuts off a suffix within the part, so "0-beta1" counts as 0 and its closing 1 is not taken
    // for a figure.
    const auto number = Utilities::ExtractFigure(part.substr(0, part.find_first_of("-+")));
    // One unreadable part voids the whole version, so that half of one is never compared.
    if (!number) return {};
    parts.push_back(*number);
  }
  while (!parts.empty() && parts.back() == 0) parts.pop_back();
  return parts;
}

// The upper limit is that of int, because GetIntRemoteConfig narrows the value. A number held as a
// double or as text fails get_if and is refused.
bool IsWithin(const SdkValue& value, std::int64_t lowest) {
  const auto* number = std::get_if<std::int64_t>(&value);
  return number && *number >= lowest && *number <= std::numeric_limits<int>::max();
}

bool IsCount(const SdkValue& value) { return IsWithin(value, 0); }
// In seconds; -1 is the server's word for no interstitial after a game at all.
bool IsInterval(const SdkValue& value) { return IsWithin(value, -1); }

bool IsShare(const SdkValue& value) {
  const auto* number = std::get_if<double>(&value);
  // Both ends are allowed, and NaN fails since its comparisons are false.
  return number && *number >= 0 && *number <= 1;
}

// A JSON object that names a version.
bool IsUpdateWindow(const SdkValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return false;
  // Text that is not JSON makes the parser throw; caught here, it counts as out of bounds like any
  // other bad value.
  try {
    const Json window = ParseJson(*text);
    // The order matters: on a const object, operator[] requires that the key exists, so contains
    // must come first.
    return window.is_object() && window.contains("upgdate_to_version") && window["upgdate_to_version"].is_string() &&
           !VersionParts(window["upgdate_to_version"].get<std::string>()).empty();
  } catch (const std::exception&) {
    return false;
  }
}

// What each value that the game reads must be, so that a server's slip cannot turn the ads or the update prompt
// inside out. A value outside its bound keeps the default.
struct Bound {
  std::string_view key;
  bool (*holds)(const SdkValue&);
};

constexpr Bound BOUNDS[] = {
    {FirebaseKey::UPDATE_WINDOW, IsUpdateWindow},         {FirebaseKey::adsdk_fb_threshold, IsCount},
    {FirebaseKey::INTERSTITIAL_LIMIT, IsCount},           {FirebaseKey::AB_Test_Interstitial_Next_Interval, IsInterval},
    {FirebaseKey::Ad_Value_Remote_Config_TOP10, IsShare}, {FirebaseKey::Ad_Value_Remote_Config_TOP20, IsShare},
    {FirebaseKey::Ad_Value_Remote_Config_TOP30, IsShare}, {FirebaseKey::Ad_Value_Remote_Config_TOP40, IsShare},
};

bool IsInBounds(std::string_view key, const SdkValue& value) {
  const auto bound = std::ranges::find(BOUNDS, key, &Bound::key);
  return bound == std::end(BOUNDS) || bound->holds(value);
}

}  // namespace

FirebaseManager::FirebaseManager() {
  // The stored type must be the one that the key's getter asks for, because std::get throws
  // std::bad_variant_access on another.
  AddDefaultValue(FirebaseKey::UPDATE_WINDOW, std::string(GConstDefine::UPDATE_INFO));
  AddDefaultValue(FirebaseKey::GDPR_SHOW, GConstDefine::IS_SHOW_GDPR);
  AddDefaultValue(FirebaseKey::USE_AMAZON_LOGIC, GConstDefine::USE_AMAZON_LOGIC);
  AddDefaultValue(FirebaseKey::adsdk_fb_threshold, DEFAULT_FB_THRESHOLD);
  AddDefaultValue(FirebaseKey::INTERSTITIAL_LIMIT, DEFAULT_INTERSTITIAL_LIMIT);
  for (const char* format : {"banner", "mrec", "interstitial", "rewarded"}) {
    AddDefaultValue(std::string("adsdk_enable_") + format, true);  // read by the ad plug-in
  }
  AddDefaultValue(FirebaseKey::AB_Test_Interstitial_Next_Interval, GConstDefine::AB_Test_interstitial_next_interval);
  AddDefaultValue(FirebaseKey::Ad_Value_Remote_Config_TOP10, GConstDefine::Ad_Value_Remote_Config_TOP10);
  AddDefaultValue(FirebaseKey::Ad_Value_Remote_Config_TOP20, GConstDefine::Ad_Value_Remote_Config_TOP20);
  AddDefaultValue(FirebaseKey::Ad_Value_Remote_Config_TOP30, GConstDefine::Ad_Value_Remote_Config_TOP30);
  AddDefaultValue(FirebaseKey::Ad_Value_Remote_Config_TOP40, GConstDefine::Ad_Value_Remote_Config_TOP40);
}

void FirebaseManager::InitSDK() {
  FirebaseHandler& handler = FirebaseHandler::Inst();
  handler.FirebaseInitSuccessCallBack.Connect(*this, [this] { FirebaseInitSuccessCallBack(); });
  handler.RemoteConfigFetchSuccessCallBack.Connect(*this, [this] { RemoteConfigFetchSuccessCallBack(); });
  handler.MessageTokenReceivedSuccess.Connect(*this, OnMessageTokenReceivedSuccesss);
  // Last, so that a start which succeeds at once already finds its listeners.
  handler.InitSDK();
}

void FirebaseManager::FirebaseInitSuccessCallBack() {
  _isInit = true;
  RuvoLog::Log(*this, TAG, "The service has started");
  // Hands over the defaults and sets off the fetch before messaging is queued.
  SetDefaultValues();
  Loom::QueueOnMainThread(Life(), [] { FirebaseHandler::Inst().InitMessage(PlatformUtil::HaveNotificatoinLimits()); });
}

void FirebaseManager::SetDefaultValues() const { FirebaseHandler::Inst().InitDefaultValuesAndFetch(_defaultDic); }

void FirebaseManager::RemoteConfigFetchSuccessCallBack() {
  // Set before the notice goes out, since listeners that read values in answer to it would
  // otherwise still get the defaults.
  _isRemoteConfigFetchSuccess = true;
  // This pass only logs. A value out of bounds stays in the service and is turned down again by
  // RemoteConfig at each read.
  for (const auto& [key, value] : Instances().Get<RemoteConfigSdk>().Values()) {
    if (!IsInBounds(key, value)) RuvoLog::LogError(*this, TAG, "The remote value {0} is out of its bounds", key);
  }
  RuvoLog::Log(*this, TAG, "The remote configuration has arrived");
  Notices().Send(Firebase_Fetch_Success{});
}

void FirebaseManager::OnMessageTokenReceivedSuccesss(const std::string& token) {
  AnalyticManager::Instance().SetDeviceToken(token);
}

const std::string& FirebaseManager::GetInstanceId() const { return FirebaseHandler::Inst().GetInstanceId(); }

void FirebaseManager::LogEvent(std::string_view name, const EventParams& params) const {
  // Events before the start are dropped here without the log line that FirebaseHelper would write.
  if (_isInit) FirebaseHandler::Inst().LogEvent(name, params);
}

// A fetched interstitial limit of -3 fails IsCount, so the default 1 is returned. The same happens
// when the fetch has not succeeded or the service has no value for the key.
template <typename T>
T FirebaseManager::RemoteConfig(std::string_view key) const {
  if (_isRemoteConfigFetchSuccess) {
    const auto value = FirebaseHandler::Inst().GetRemoteConfigValue<T>(key);
    if (value && IsInBounds(key, *value)) return *value;
  }
  const auto entry = std::ranges::find(_defaultDic, key, &SdkValues::value_type::first);
  // Reached only when there is neither a usable fetched value nor a default, so a new key needs
  // its AddDefaultValue before anything reads it.
  if (entry == _defaultDic.end()) throw std::logic_error(Format("the remote key {0} has no default", key));
  return std::get<T>(entry->second);
}

bool FirebaseManager::GetBoolRemoteConfig(std::string_view key) const { return RemoteConfig<bool>(key); }
double FirebaseManager::GetDoubleRemoteConfig(std::string_view key) const { return RemoteConfig<double>(key); }

std::string FirebaseManager::GetStringRemoteConfig(std::string_view key) const {
  return RemoteConfig<std::string>(key);
}

int FirebaseManager::GetIntRemoteConfig(std::string_view key) const {
  // Nothing is lost for keys checked by IsCount or IsInterval, which end at the largest int. A new
  // integer key needs such an entry in BOUNDS.
  return static_cast<int>(RemoteConfig<std::int64_t>(key));
}

std::optional<UpdateInfo> FirebaseManager::UpdateCheck() const {
  const std::string text = GetStringRemoteConfig(FirebaseKey::UPDATE_WINDOW);
  if (text.empty()) {
    RuvoLog::Log(*this, TAG, "{0} has no value", FirebaseKey::UPDATE_WINDOW);
    return std::nullopt;
  }

  UpdateInfo info;
  for (const auto& [member, value] : JsonUtlis::JsonToDic(text)) {
    // Members that are not named here, such as update_text, are passed over.
    if (member == "upgdate_to_version") info.upgdate_to_version = value;
    // Only a clear word may lock the player out.
    if (member == "forced_updating") info.forced_updating = ParseNumber(value).value_or(0);
  }
  // Lists compare part by part: {1, 7, 5} is below {1, 7, 6}, while {1, 8} is above it at the
  // second part. If the configured version is missing, its list is empty, nothing is below it and
  // no update is asked for.
  const bool is_needed = VersionParts(System().AppVersion()) < VersionParts(info.upgdate_to_version);
  RuvoLog::Log(*this, TAG, is_needed ? "An update is needed" : "No update is needed");
  return is_needed ? std::optional(info) : std::nullopt;
}

}  // namespace solitaire
