// A coin and a price on a dark pill, to lie on a theme that is for sale.
import QtQuick
import Kit

Box {
    property alias labelName: price.objectName

    width: price.implicitWidth + 62
    height: 44
    radius: height / 2
    color: Qt.alpha(Theme.navy, 0.92)
    border { width: 2; color: Theme.gold }

    Picture { x: 5; y: 5; width: 34; height: 34; sprite: "img_coin" }
    Label { id: price; x: 45; height: parent.height; size: Theme.captionSize; bold: true; color: Theme.light }
}
