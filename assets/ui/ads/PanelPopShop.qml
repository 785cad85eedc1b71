import QtQuick
import Kit

Dialog {
    standsInForPause: true
    Box {
        width: parent.width
        height: 440
        radius: 24
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: "#1D4690" }
            GradientStop { position: 1; color: Theme.navy }
        }

        Radiance { anchors { centerIn: parent; verticalCenterOffset: -16 } width: 440 }
        Picture { anchors { centerIn: parent; verticalCenterOffset: -24 } width: 240; height: width; sprite: "img_coin_pile_3" }
        ComCoinItem { objectName: "comCoin"; anchors { right: parent.right; top: parent.top; margins: 8 } canOpenShopByClick: false }
        Headline {
            objectName: "TextItemNameFreeCoin"
            anchors { bottom: parent.bottom; bottomMargin: 16 }
            width: parent.width
            height: 104
            size: 80
        }
    }
    StandardButton { objectName: "BtnFreeCoin"; anchors.horizontalCenter: parent.horizontalCenter; width: 420; icon: "ic_video" }
}
