// One day of the month grid.
import QtQuick
import Kit

PointerArea {
    width: 92
    height: 88

    Rectangle { objectName: "ImageGray"; anchors { fill: parent; margins: 3 } radius: 16; color: Theme.well }
    Rectangle { objectName: "ImageRed"; anchors { fill: parent; margins: 3 } radius: 16; color: Theme.blue }
    Picture { id: crown; objectName: "ImageCrown"; x: 12; y: -2; width: 68; height: width; visible: false }
    Label {
        objectName: "TextDay"
        anchors { fill: parent; topMargin: crown.visible ? 54 : 0; bottomMargin: crown.visible ? 4 : 0 }
        fontSizeMode: Text.FixedSize
        size: crown.visible ? 22 : 32
        bold: crown.visible
    }
}
