// The face of a card, 102 x 148; the code fills it through CardFrontItem. Shown larger, it needs an `oversample`.
import QtQuick

Item {
    id: face

    property real oversample: 1
    property bool isRankAtRight: false  // in place of the suit, for a card of which only the right edge shows

    width: 102
    height: 148

    Picture { objectName: "ImgCardBg"; width: 102; height: 148; oversample: face.oversample }
    Picture { objectName: "ImgCardDown"; y: 44; oversample: face.oversample }
    Picture {
        objectName: "ImgCardValue"
        x: face.isRankAtRight ? 68 : 4
        y: 3
        width: 52
        height: 42
        oversample: face.oversample
        transformOrigin: Item.Left
        scale: face.isRankAtRight ? 0.75 : 1
    }
    Picture { objectName: "ImgCardType"; x: 61; y: 6; width: 36; height: 36; oversample: face.oversample; opacity: face.isRankAtRight ? 0 : 1 }
    Picture { objectName: "ImgHighLight"; visible: false; sprite: "img_card_highlight" }
}
