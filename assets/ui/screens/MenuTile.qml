// A small entry of the menu: an icon beside a name, with a dot when there is something new.
import QtQuick
import Kit

PointerArea {
    id: tile

    property alias icon: picture.sprite
    property alias textName: label.objectName
    property alias dotName: dot.objectName

    width: (parent.width - parent.spacing) / 2
    height: 96

    Box {
        anchors.fill: parent
        radius: 24
        color: tile.pressed ? Theme.well : Theme.card
        border { width: 2; color: Theme.line }
    }
    Icon {
        id: picture
        x: label.x + (label.width - label.contentWidth) / 2 - 60
        anchors.verticalCenter: parent.verticalCenter
        tint: Theme.blue
    }
    Label { id: label; anchors { fill: parent; leftMargin: 76; rightMargin: 16 } bold: true }
    Badge { id: dot; x: parent.width - 22; y: -6; visible: false }
}
