// A coin change that pops up, rises and fades.
import QtQuick
import Kit

Item {
    Row {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: -4

        Picture { objectName: "ImgCoin"; y: 4; width: 40; height: width; sprite: "img_coin" }
        Picture { objectName: "ImgCoinCount" }
    }
    Clip {
        objectName: "Rise"

        NumberAnimation { target: label; property: "y"; from: -30; to: -118; duration: 900; easing.type: Easing.OutCubic }
        NumberAnimation { target: label; property: "scale"; from: 0.4; to: 1; duration: 250; easing.type: Easing.OutBack }
        NumberAnimation { target: label; property: "opacity"; from: 1; to: 0; duration: 900; easing.type: Easing.InQuint }
    }
}
