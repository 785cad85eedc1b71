import QtQuick
import Kit

DayItem {
    width: 596

    Picture { x: -196; y: -62; width: 144; height: width; sprite: "img_coin_pile_3" }
    Picture { x: 52; y: -62; width: 144; height: width; sprite: "img_coin_pile_3" }
    Picture { anchors.centerIn: parent; width: 116; height: width; sprite: "img_gift" }
}
