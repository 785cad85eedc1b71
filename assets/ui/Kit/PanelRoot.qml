// The root of every panel's template. It covers the window.
import QtQuick

Item {
    property bool isPanelPop: true     // stops the game clock while it is open
    property bool useAnimation: false  // slides "PanelBase/ImgBaseUI" in and out

    // What the panel is to the other managers; foundation/ui/UITraits.h names these.
    property bool standsInForPause: false   // a resume opens no pause panel over it
    property bool keepsBannerAway: false    // no banner shows while it is open
    property bool hidesLoadedBanner: false  // a banner that loads while it is open is hidden
    property bool showsMrec: false          // an MRec that loads while it is open is shown, and hidden otherwise

    anchors.fill: parent
}
