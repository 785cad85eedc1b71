import QtQuick
import Kit

Dialog {
    standsInForPause: true
    Medallion { icon: "ic_bell" }
    Label { objectName: "TextDes"; width: parent.width }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Picture { sprite: "img_coin" }
        Label { objectName: "TextReward"; height: 64; size: 44; bold: true }
    }
    StandardButton { objectName: "BtnGrant"; anchors.horizontalCenter: parent.horizontalCenter }
}
