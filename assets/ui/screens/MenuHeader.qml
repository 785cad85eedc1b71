// The player's level, title and experience.
import QtQuick
import Kit

Box {
    radius: Theme.sheetRadius
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.navy, 1.5) }
        GradientStop { position: 1; color: Theme.navy }
    }
    border { width: 2; color: Qt.alpha(Theme.gold, 0.7) }

    PointerArea { anchors.fill: parent }  // a tap here is none on the background
    PointerArea {
        objectName: "ImgLevelIconBg"
        property alias sprite: emblem.sprite
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 176
        height: width

        Picture { id: emblem; anchors.fill: parent; scale: parent.pressed ? 0.94 : 1 }
    }
    Row {
        x: 208
        y: 26
        spacing: 8

        Label { objectName: "TextLevelDes"; size: 28; bold: true; color: Theme.gold }
        Label { objectName: "TextLevel"; size: 28; bold: true; color: Theme.gold }
    }
    PointerArea {
        objectName: "BtnLevelTitle"
        x: 208
        y: 54
        width: 390
        height: Theme.touchSize

        Label {
            id: title
            objectName: "TextLevelTitle"
            anchors { fill: parent; rightMargin: 36 }
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            size: Theme.titleSize
            bold: true
            color: Theme.light
        }
        Icon { x: title.contentWidth + 8; y: 24; width: 28; sprite: "ic_next"; tint: Theme.disabled }
    }
    ProgressBar {
        objectName: "ImgLevelprocessBar"
        x: 208
        y: 136
        width: parent.width - x - 32
        height: 36
        color: "#081630"
        fill: Qt.darker(Theme.blue, 1.15)

        Label { objectName: "TextCurExp"; anchors.fill: parent; size: 22; bold: true; color: Theme.light }
    }
    IconButton { objectName: "BtnClose"; x: parent.width - width - 12; y: 12; icon: "ic_close" }
}
