// The face of a card, 102 x 148; the code fills it through CardFrontItem. Shown larger, it needs an `oversample`.
import QtQuick

Item {
    id: face

    property real oversample: 1
    // In a fan, a card of which only a strip at one edge shows ("left" or "right") carries its rank and suit there,
    // and nothing of its large picture.
    property string shownStrip: ""
    readonly property bool isStrip: shownStrip !== ""
    readonly property real stripLeft: shownStrip === "right" ? width - stripWidth : 0
    readonly property real stripWidth: 33  // a fanned card's step, less a hair
    readonly property real stripRankScale: 0.6  // so that the widest rank, "10", fits
    readonly property real stripMarkScale: 0.72

    width: 102
    height: 148

    Picture { objectName: "ImgCardBg"; width: 102; height: 148; oversample: face.oversample }
    Picture { objectName: "ImgCardDown"; y: 44; oversample: face.oversample; visible: !face.isStrip }
    Picture {
        objectName: "ImgCardValue"
        x: face.isStrip ? face.stripLeft + 1 : 4
        y: face.isStrip ? 4 : 3
        width: 52
        height: 42
        oversample: face.oversample
        transformOrigin: Item.TopLeft
        scale: face.isStrip ? face.stripRankScale : 1
    }
    Picture {
        objectName: "ImgCardType"
        x: face.isStrip ? face.stripLeft + (face.stripWidth - width * scale) / 2 : 61
        y: face.isStrip ? 31 : 6
        width: 36
        height: 36
        oversample: face.oversample
        transformOrigin: Item.TopLeft
        scale: face.isStrip ? face.stripMarkScale : 1
    }
    Picture { objectName: "ImgHighLight"; visible: false; sprite: "img_card_highlight" }
}
