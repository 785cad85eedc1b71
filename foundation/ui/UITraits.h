// What a panel says of itself to the managers that must know what lies over the table. Each is a boolean property
// of the panel's template root (ui/Kit/PanelRoot.qml), false unless the template sets it, and is asked through
// `Panels().IsAnyOpenWith(trait)`. A mark is the same for one of its items.
#pragma once

namespace solitaire::PanelTraits {

// It shows that the game is stopped, so that coming back to the game opens no pause panel over it.
inline constexpr const char* STANDS_IN_FOR_PAUSE = "standsInForPause";
// The launch screen: while it is open, coming back to the game changes nothing.
inline constexpr const char* IS_LAUNCH_SCREEN = "isLaunchScreen";
// No banner shows while it is open.
inline constexpr const char* KEEPS_BANNER_AWAY = "keepsBannerAway";
// A banner that loads while it is open is hidden.
inline constexpr const char* HIDES_LOADED_BANNER = "hidesLoadedBanner";
// An MRec that loads while it is open is shown; at any other time it is hidden.
inline constexpr const char* SHOWS_MREC = "showsMrec";

// Set on an item, not on the root: a control along the bottom of the window, which a banner that slides in above the
// table keeps clear of. Asked through `Panels().TopOfShownMarked(mark)`.
inline constexpr const char* IS_LOW_CONTROL = "isLowControl";

}  // namespace solitaire::PanelTraits
