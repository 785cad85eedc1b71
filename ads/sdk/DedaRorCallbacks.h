// Receives the ad plug-in's messages and raises each as a typed event.
//
// A message is a flat JSON object, such as {"type":"OnRvLoadedCallback","ad_id":"..."}. One that lacks what its type
// needs is dropped with an error line; one of an unknown type is dropped silently.
#pragma once

#include <string>
#include <vector>

#include "ads/sdk/AdReport.h"
#include "engine/core/Singleton.h"

namespace solitaire {

class DedaRorCallbacks final : public Singleton<DedaRorCallbacks> {
 public:
  DedaRorCallbacks();

  void OnZythCallback(const std::string& properties);
  // The kinds of report that the plug-in sends for a format.
  static std::vector<AdReport::Kind> KindsOf(AdType type);

  Signal<> OnSdkInitializedCallback;
  Signal<bool> OnConsentCheckResultCallback;  // whether the player falls under the consent rules
  Signal<> OnConsentDialogDismissCallback;
  AdSignals Reports;

 private:
  // Answers what raises the message's event, if it has one. Throws when the message is malformed.
  Action Decode(const std::string& properties);
};

}  // namespace solitaire
