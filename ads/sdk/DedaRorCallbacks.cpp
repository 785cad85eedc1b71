#include "ads/sdk/DedaRorCallbacks.h"

#include <nlohmann/json.hpp>

#include "ads/sdk/ZythLogger.h"
#include "engine/native/JavaBridge.h"
#include "foundation/net/Json.h"

namespace solitaire {
namespace {

using enum AdReport::Kind;

constexpr int UNKNOWN_AMOUNT = -1;

// In the order of AdReport::Kind.
constexpr std::array KIND_NAMES = {"Loaded", "LoadFailed", "Displayed", "DisplayFailed", "Clicked",
                                   "Opened", "Closed",     "Rewarded",  "Expanded",      "Collapsed"};

NullableText NullableTextAt(const Json& message, const char* key) {
  const auto value = message.find(key);
  if (value == message.end()) throw std::invalid_argument(Format("it has no \"{0}\"", key));
  if (value->is_null()) return std::nullopt;
  return value->is_string() ? value->get<std::string>() : WriteJson(*value);
}

std::string TextAt(const Json& message, const char* key) {
  NullableText text = NullableTextAt(message, key);
  if (!text) throw std::invalid_argument(Format("its \"{0}\" is null", key));
  return std::move(*text);
}

int RewardAmount(const Json& message) {
  const Json amount = message.value("reward_amount", Json());
  const std::optional<int> whole = amount.is_number_integer() ? ParseNumber(amount.dump()) : std::nullopt;
  if (!whole) Log::Error("the ad plug-in reported a reward without a whole amount");
  return whole.value_or(UNKNOWN_AMOUNT);
}

AdReport ReadReport(const Json& message, AdType type, AdReport::Kind kind) {
  AdReport report{type, kind, TextAt(message, "ad_id")};
  if (report.IsFailure()) report.error = NullableTextAt(message, "error");
  if (kind == Rewarded) {
    report.reward_label = TextAt(message, "reward_label");
    report.reward_amount = RewardAmount(message);
  }
  return report;
}

}  // namespace

DedaRorCallbacks::DedaRorCallbacks() {
  Java().Receive(*this, "DedaRorCallbacks", "OnZythCallback",
                 [this](const std::string& text) { OnZythCallback(text); });
}

void DedaRorCallbacks::OnZythCallback(const std::string& properties) {
  ZythLogger::D("OnZythCallback:" + properties);
  Action raise;
  try {
    raise = Decode(properties);
  } catch (const std::exception& error) {
    Log::Error(Format("a message of the ad plug-in was dropped: {0}", error.what()));
  }
  if (raise) raise();
}

std::vector<AdReport::Kind> DedaRorCallbacks::KindsOf(AdType type) {
  if (!FormatOf(type).is_full_screen) return {Loaded, LoadFailed, Clicked, Opened, Closed, Expanded, Collapsed};
  std::vector kinds = {Loaded, LoadFailed, Clicked, Opened, Closed, Displayed, DisplayFailed};
  if (type == AdType::RewardedVideo) kinds.push_back(Rewarded);
  return kinds;
}

Action DedaRorCallbacks::Decode(const std::string& properties) {
  const Json message = ParseJson(properties);
  const std::string type = TextAt(message, "type");
  if (type == "OnSdkInitializedCallback") return [this] { OnSdkInitializedCallback.Emit(); };
  if (type == "OnConsentDialogDismiss") return [this] { OnConsentDialogDismissCallback.Emit(); };
  if (type == "OnConsentCheckResult") {
    const bool is_subject = message.value("isSubjectToGDPR", Json()) == true;
    return [this, is_subject] { OnConsentCheckResultCallback.Emit(is_subject); };
  }
  for (const AdFormat& format : AD_FORMATS) {
    for (const AdReport::Kind kind : KindsOf(format.type)) {
      if (type != Format("On{0}{1}Callback", format.wire_name, KIND_NAMES.at(static_cast<std::size_t>(kind)))) continue;
      return [this, report = ReadReport(message, format.type, kind)] { Reports.Raise(report); };
    }
  }
  return {};
}

}  // namespace solitaire
