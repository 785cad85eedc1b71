// The root of every panel's template. It covers the window.
import QtQuick

Item {
    property bool isPanelPop: true     // stops the game clock while it is open
    property bool useAnimation: false  // slides "PanelBase/ImgBaseUI" in and out

    anchors.fill: parent
}
