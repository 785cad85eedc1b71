import QtQuick
import Kit

PrizeGame {
    component FlipCard: Item {
        property alias heap: coins.sprite

        width: 200
        height: 288

        Picture {
            objectName: "ImgCardFront"
            anchors.fill: parent
            sprite: "img_lucky_card_front"

            Picture { id: coins; anchors.horizontalCenter: parent.horizontalCenter; y: 36; width: 148; height: width }
            Label { objectName: "CoinCount"; x: 20; y: 196; width: parent.width - 2 * x; height: 60; size: 46; bold: true }
        }
        PointerArea {
            id: back
            objectName: "ImgCardBack"
            anchors.fill: parent
            visible: false

            Picture { anchors.fill: parent; sprite: "img_lucky_card_back"; scale: back.pressed ? 0.95 : 1 }
        }
    }

    Glow { anchors.centerIn: holder; width: 1000; height: width; tint: "#9550E0"; opacity: 0.6 }
    Radiance { objectName: "ObjEffect"; width: 560; visible: false }
    Label { objectName: "TextDes"; x: 48; y: 256; width: parent.width - 2 * x; height: 96; visible: false; size: 34; color: Theme.light }
    Item {
        id: holder
        objectName: "ImgFlipCardHolder"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 392
        width: 656
        height: 608

        Item { objectName: "ImgCenterPos"; anchors.centerIn: parent }
        FlipCard { objectName: "ImgFlipCard1"; x: 0; heap: "img_coin_pile_1" }
        FlipCard { objectName: "ImgFlipCard2"; x: 228; heap: "img_coin_pile_1" }
        FlipCard { objectName: "ImgFlipCard3"; x: 456; heap: "img_coin_pile_2" }
        FlipCard { objectName: "ImgFlipCard4"; x: 114; y: 320; heap: "img_coin_pile_2" }
        FlipCard { objectName: "ImgFlipCard5"; x: 342; y: 320; heap: "img_coin_pile_3" }
    }
    Label { objectName: "TextCountLeft"; x: 48; y: 1048; width: parent.width - 2 * x; height: 56; visible: false; bold: true; color: Theme.gold }
}
