// The round emblem that heads a dialog's message.
import QtQuick

Box {
    property alias icon: picture.sprite
    property color accent: Theme.blue

    anchors.horizontalCenter: parent.horizontalCenter
    width: 136
    height: width
    radius: width / 2
    color: Qt.alpha(accent, 0.12)

    Icon { id: picture; anchors.centerIn: parent; width: parent.width * 0.56; tint: parent.accent }
}
