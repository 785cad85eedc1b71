// A check box, or with `round` a radio button, at the left of its area. Its label is "Title".
import QtQuick

PointerArea {
    id: control

    property bool checked: false
    property bool round: false
    property alias text: title.text
    property alias textColor: title.color

    width: Theme.touchSize
    height: Theme.touchSize

    Box {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: width
        radius: control.round ? width / 2 : 10
        color: control.checked ? Theme.green : Theme.card
        border { width: control.checked ? 0 : 3; color: Theme.disabled }

        Icon { anchors.centerIn: parent; width: 32; sprite: "ic_check"; tint: Theme.light; visible: control.checked }
    }
    Label {
        id: title
        objectName: "Title"
        anchors { fill: parent; leftMargin: Theme.touchSize }
        horizontalAlignment: Text.AlignLeft
        size: 26
    }
}
