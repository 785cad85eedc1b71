import QtQuick
import Kit

Item {
    width: 584
    height: 176

    Picture { objectName: "ImageLevelTitle"; x: 12; y: 6; width: 156; height: width }
    Label {
        objectName: "TextLevelTitle"
        x: 192
        width: 250
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        size: 36
        bold: true
    }
    Box {
        x: 452
        anchors.verticalCenter: parent.verticalCenter
        width: 112
        height: 96
        radius: 20
        color: Theme.well

        Label { objectName: "TextLevel"; y: 8; width: parent.width; height: 30; size: Theme.smallestSize; color: Theme.secondary }
        Label { objectName: "TextLevelIndex"; y: 36; width: parent.width; height: 52; size: 40; bold: true; color: Theme.blue }
    }
    Rectangle { objectName: "ImageUnderLine"; anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.line }
}
