// A row of a list: icon, "Title", an optional "Detail" below it, and its children at the right.
import QtQuick

PointerArea {
    id: row

    default property alias trailing: end.data
    property alias icon: picture.sprite
    property alias iconTint: picture.tint
    property alias text: title.text
    property alias divider: rule.visible

    width: parent.width
    height: Math.max(96, labels.height + 24)

    Box { anchors.fill: parent; radius: 16; color: Theme.well; visible: row.pressed }
    Icon { id: picture; x: 8; anchors.verticalCenter: parent.verticalCenter; width: 44; tint: Theme.blue }
    Column {
        id: labels
        anchors { left: parent.left; leftMargin: picture.sprite ? 72 : 8; right: end.left; rightMargin: 8 }
        anchors.verticalCenter: parent.verticalCenter

        Label { id: title; objectName: "Title"; width: parent.width; horizontalAlignment: Text.AlignLeft }
        Label {
            objectName: "Detail"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignLeft
            size: Theme.captionSize
            color: Theme.secondary
        }
    }
    Row { id: end; anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } spacing: 8 }
    Rectangle { id: rule; anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.line }
}
