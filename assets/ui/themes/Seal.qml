// A round mark on the corner of a theme: the tick of the chosen one, unless given another icon and colour.
import QtQuick
import Kit

Box {
    property alias icon: picture.sprite

    width: 52
    height: width
    radius: width / 2
    color: Theme.green
    border { width: 3; color: Theme.light }

    Icon { id: picture; anchors.centerIn: parent; width: parent.width * 0.6; sprite: "ic_check"; tint: Theme.light }
}
