// A round button with an icon.
import QtQuick

PointerArea {
    id: button

    property alias icon: picture.sprite
    property alias tint: picture.tint
    property alias color: disc.color

    width: Theme.touchSize
    height: width

    Box {
        id: disc
        anchors { fill: parent; margins: 6 }
        radius: width / 2
        color: "#26FFFFFF"
        scale: button.pressed ? 0.9 : 1
        opacity: button.interactable ? 1 : 0.35

        Icon { id: picture; anchors.centerIn: parent; width: parent.width * 0.6; tint: Theme.light }
    }
}
