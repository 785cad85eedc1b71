// The desktop's ad plug-in, behind the Java bridge. It shows house ads only, so nothing is fetched or sent.
//
// What it puts on the canvas, each with a "BtnClose" unless it is a banner or an MRec: HouseBanner, HouseMRec,
// HouseInterstitial, HouseVideo, AdConsentDialog and MediationDebugger. A test replaces an answer with Define.
#pragma once

namespace solitaire::platform {

// Makes the plug-in, its token builder and the parameter bundle known to the bridge under their class names.
// Without `fills_all_formats` only rewarded videos load, and the other formats answer with a failure.
void InstallAdPlugin(bool fills_all_formats);

}  // namespace solitaire::platform
