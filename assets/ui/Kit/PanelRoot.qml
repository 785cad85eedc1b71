// The root of every panel's template. It covers the window.
import QtQuick

Item {
    id: root

    property bool isPanelPop: true     // stops the game clock while it is open
    property bool useAnimation: false  // slides "PanelBase/ImgBaseUI" in and out
    // A panel on a sheet steps back, backdrop and all, while a later sheet lies over it, so that the two never read
    // as one heap of paper.
    property bool isSheet: false
    property bool isClosing: false     // set by the kit: it is on its way out and counts as gone
    readonly property bool isCovered: isSheet && z > 0 && Sheets.isCovered(root)
    property real presence: isCovered ? 0 : 1

    function enlist() {
        if (isSheet && !isClosing) Sheets.add(root)
        else Sheets.remove(root)
    }

    // What the panel is to the other managers; foundation/ui/UITraits.h names these.
    property bool isLaunchScreen: false     // a resume changes nothing while it is open
    property bool standsInForPause: false   // a resume opens no pause panel over it
    property bool keepsBannerAway: false    // no banner shows while it is open
    property bool hidesLoadedBanner: false  // a banner that loads while it is open is hidden
    property bool showsMrec: false          // an MRec that loads while it is open is shown, and hidden otherwise
    // It is likely to open soon after the launch, so its pictures are made ready while the game loads.
    property bool opensSoon: false

    anchors.fill: parent

    Behavior on presence { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
    onPresenceChanged: {
        for (let index = 0; index < children.length; ++index) children[index].opacity = presence
    }
    onIsClosingChanged: enlist()
    Component.onCompleted: enlist()
    Component.onDestruction: Sheets.remove(root)
}
