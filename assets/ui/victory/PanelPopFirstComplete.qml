import QtQuick
import Kit

Popup {
    opensSoon: true
    Radiance { anchors.centerIn: heap }
    Ribbon { objectName: "TextTitle"; anchors.horizontalCenter: parent.horizontalCenter; y: 210 }
    IconButton { objectName: "BtnClose"; x: parent.width - width - 24; y: 40; width: 88; icon: "ic_close" }
    Picture {
        id: heap
        anchors.horizontalCenter: parent.horizontalCenter
        y: 390
        width: 320
        height: width
        sprite: "img_coin_pile_3"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 730
        spacing: 16

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 56; height: width; sprite: "img_coin" }
        Label { objectName: "TextBaseCoin"; height: 112; size: 48; bold: true; color: Theme.light }
        Icon { anchors.verticalCenter: parent.verticalCenter; sprite: "ic_next"; tint: Theme.light }
        Headline { objectName: "TextTotalCoin"; height: 112; size: 88 }
    }
    Label { objectName: "TextDes"; x: 75; y: 856; width: 600; height: 96; size: 32; color: Theme.light }
    StandardButton { objectName: "BtnClaim"; anchors.horizontalCenter: parent.horizontalCenter; y: 990; width: 400; icon: "ic_video" }

    NumberAnimation { running: true; target: heap; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
}
