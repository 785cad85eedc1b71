// A language under its own name.
import QtQuick
import Kit

PointerArea {
    id: item

    property bool checked: false
    property alias flag: picture.sprite
    property alias text: name.text
    property string fontFamily: Theme.fontFamily

    width: (parent.width - parent.spacing) / 2
    height: 92

    ChoiceTile { anchors.fill: parent; checked: item.checked }
    Picture { id: picture; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 40 }
    Label {
        id: name
        objectName: "TextLaguage"
        anchors { fill: parent; leftMargin: 90; rightMargin: 48 }
        horizontalAlignment: Text.AlignLeft
        size: 28
        bold: item.checked
        font.family: item.fontFamily
    }
    Icon {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 32
        sprite: "ic_check"
        tint: Theme.green
        visible: item.checked
    }
}
