import QtQuick
import Kit

Item {
    width: 584
    height: 104

    Box { objectName: "ImgPartGray"; anchors.fill: parent; radius: 16; color: Theme.well }
    Picture { objectName: "ImgBadge"; x: 12; y: 4; width: 92; height: width }
    Label { objectName: "TextLevelTitle"; x: 120; width: 310; height: parent.height; horizontalAlignment: Text.AlignLeft; bold: true }
    Label {
        objectName: "TextLevelIndex"
        x: 436
        width: 124
        height: parent.height
        horizontalAlignment: Text.AlignRight
        size: 28
        color: Theme.secondary
    }
}
