// What a panel says of itself to the managers that must know what lies over the table. Each is a boolean property
// of the panel's template root (ui/Kit/PanelRoot.qml), false unless the template sets it, and is asked through
// `Panels().IsAnyOpenWith(trait)`.
#pragma once

namespace solitaire::PanelTraits {

// It shows that the game is stopped, so that coming back to the game opens no pause panel over it.
inline constexpr const char* STANDS_IN_FOR_PAUSE = "standsInForPause";
// No banner shows while it is open.
inline constexpr const char* KEEPS_BANNER_AWAY = "keepsBannerAway";
// A banner that loads while it is open is hidden.
inline constexpr const char* HIDES_LOADED_BANNER = "hidesLoadedBanner";
// An MRec that loads while it is open is shown; at any other time it is hidden.
inline constexpr const char* SHOWS_MREC = "showsMrec";

}  // namespace solitaire::PanelTraits
