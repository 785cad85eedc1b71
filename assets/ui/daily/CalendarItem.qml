// One day of the month grid.
import QtQuick
import Kit

PointerArea {
    width: 92

    Box { objectName: "ImageGray"; anchors { fill: parent; margins: 3 } radius: 16; color: Theme.well }
    Box { objectName: "ImageRed"; anchors { fill: parent; margins: 3 } radius: 16; color: Theme.blue }
    Picture { id: crown; objectName: "ImageCrown"; x: 12; y: parent.height / 2 - 46; width: 68; height: width; visible: false }
    Label {
        objectName: "TextDay"
        anchors { centerIn: parent; verticalCenterOffset: crown.visible ? 26 : 0 }
        size: crown.visible ? 22 : 32
        bold: crown.visible
    }
}
