// The desktop's ad plug-in, behind the Java bridge. It shows house ads only, so nothing is fetched or sent.
//
// What it puts on the canvas, each with a "BtnClose" unless it is a banner or an MRec: HouseBanner, HouseMRec,
// HouseInterstitial, HouseVideo, AdConsentDialog and MediationDebugger. A test replaces an answer with Define.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/native/JavaBridge.h"

namespace solitaire::platform {

struct AdPluginConfig {
  // Off, only rewarded videos load and the other formats answer with a failure.
  bool fills_all_formats = false;
  // The text of a fetched remote value, if there is one.
  std::function<std::optional<std::string>(const std::string& key)> remote_value;
};

// Makes the plug-in, its token builder and the parameter bundle known to the bridge under their class names.
void InstallAdPlugin(AdPluginConfig config);

}  // namespace solitaire::platform
