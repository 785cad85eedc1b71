// The coin badge; the code attaches a ComCoinItem to it.
import QtQuick

PointerArea {
    id: badge

    property bool canOpenShopByClick: true
    property bool isWhiteBG: true  // for the dark backdrop; off, it is dark itself

    width: canOpenShopByClick ? 232 : 192
    height: Theme.touchSize
    interactable: canOpenShopByClick

    Box {
        anchors { fill: parent; margins: 6 }
        radius: height / 2
        color: badge.isWhiteBG ? "#33FFFFFF" : "#80000000"
    }
    Picture { anchors.verticalCenter: parent.verticalCenter; x: 2; sprite: "img_coin" }
    Label {
        objectName: "TextCoin"
        anchors { fill: parent; leftMargin: 68; rightMargin: badge.canOpenShopByClick ? 62 : 22 }
        bold: true
        color: Theme.light
    }
    Box {
        objectName: "ImgAdd"
        visible: badge.canOpenShopByClick
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 48
        height: width
        radius: width / 2
        color: Theme.green
        scale: badge.pressed ? 0.9 : 1

        Icon { anchors.centerIn: parent; width: 32; sprite: "ic_plus"; tint: Theme.light }
    }
}
