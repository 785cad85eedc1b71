/*
 * Decodes the plug-in's JSON messages and raises the matching signal. The constructor registers
 * OnZythCallback as the receiver; Decode then turns a message into an action, which runs only
 * after decoding has succeeded. SDK and consent messages have signals of their own, while messages
 * about an ad unit become an AdReport raised through Reports.
 */
#include "ads/sdk/DedaRorCallbacks.h"

#include <nlohmann/json.hpp>

#include "ads/sdk/DedaRorUtils.h"
#include "ads/sdk/ZythLogger.h"
#include "engine/native/JavaBridge.h"

namespace solitaire {
namespace {

using enum AdReport::Kind;

// In the order of AdReport::Kind.
constexpr std::array KIND_NAMES = {"Loaded", "LoadFailed", "Displayed", "DisplayFailed", "Clicked",
                                   "Opened", "Closed",     "Rewarded",  "Expanded",      "Collapsed"};

// The error is read only for failures and the reward only for Rewarded, so other messages may lack
// those fields without being dropped.
AdReport ReadReport(const Json& message, AdType type, AdReport::Kind kind) {
  AdReport report{type, kind, DedaRorUtils::AdID(message)};
  if (report.IsFailure()) report.error = DedaRorUtils::AdError(message);
  if (kind == Rewarded) {
    report.reward_label = DedaRorUtils::RewardLabel(message);
    report.reward_amount = DedaRorUtils::RewardAmount(message);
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
  // The action runs outside the try, so an exception from a listener is not mistaken for a
  // malformed message.
  if (raise) raise();
}

// Decode matches messages against this list and ZythAdHandler subscribes by it, so a kind left out
// here is neither decoded nor listened for.
std::vector<AdReport::Kind> DedaRorCallbacks::KindsOf(AdType type) {
  if (!FormatOf(type).is_full_screen) return {Loaded, LoadFailed, Clicked, Opened, Closed, Expanded, Collapsed};
  std::vector kinds = {Loaded, LoadFailed, Clicked, Opened, Closed, Displayed, DisplayFailed};
  if (type == AdType::RewardedVideo) kinds.push_back(Rewarded);
  return kinds;
}

Action DedaRorCallbacks::Decode(const std::string& properties) {
  const Json message = DedaRorUtils::Json2Dict(properties);
  const std::string type = DedaRorUtils::CallbackType(message);
  if (type == "OnSdkInitializedCallback") return [this] { OnSdkInitializedCallback.Emit(); };
  if (type == "OnConsentDialogDismiss") return [this] { OnConsentDialogDismissCallback.Emit(); };
  if (type == "OnConsentCheckResult") {
    const bool is_subject = DedaRorUtils::ShouldShow(message);
    return [this, is_subject] { OnConsentCheckResultCallback.Emit(is_subject); };
  }
  for (const AdFormat& format : AD_FORMATS) {
    for (const AdReport::Kind kind : KindsOf(format.type)) {
      // The expected type is built from the two tables: wire name Rv and kind Closed give
      // OnRvClosedCallback. KIND_NAMES is indexed by the enum value, so its order must follow
      // AdReport::Kind.
      if (type != Format("On{0}{1}Callback", format.wire_name, KIND_NAMES.at(static_cast<std::size_t>(kind)))) continue;
      // ReadReport runs while the lambda is being made, so a missing field throws here and not
      // when the action runs.
      return [this, report = ReadReport(message, format.type, kind)] { Reports.Raise(report); };
    }
  }
  return {};
}

}  // namespace solitaire
