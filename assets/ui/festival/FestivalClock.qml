// The time that the festival has left, on a dark pill. Hidden while there is no text.
import QtQuick
import Kit

Box {
    property alias textName: label.objectName

    width: label.x + label.implicitWidth + 20
    height: 48
    radius: height / 2
    color: Qt.alpha(Theme.navy, 0.85)
    visible: label.text !== ""

    Icon { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 30; sprite: "ic_clock"; tint: Theme.gold }
    Label { id: label; x: 50; height: parent.height; size: Theme.captionSize; bold: true; color: Theme.light }
}
