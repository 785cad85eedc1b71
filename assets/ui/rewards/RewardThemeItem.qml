// One theme item of a reward. "Prize" is the part that flies; the caption hangs below the item.
import QtQuick
import Kit

Item {
    id: item

    property bool isCard: true  // framed, and stretched to its size

    width: skin.width + 48
    height: 240

    Item {
        objectName: "Prize"
        anchors.fill: parent

        Box {
            visible: item.isCard
            anchors { fill: skin; margins: -5 }
            radius: 18
            gradient: Gradient {
                GradientStop { position: 0; color: "#FFF0B8" }
                GradientStop { position: 1; color: "#E39A1C" }
            }
        }
        Picture {
            id: skin
            objectName: "ImageSkin"
            anchors.centerIn: parent
            width: 155
            height: 222
            fillMode: item.isCard ? Picture.Stretch : Picture.Fit
            radius: item.isCard ? 13 : 0
            oversample: 2
        }
        CardFrontItem { objectName: "CardFrontItem"; anchors.centerIn: parent; scale: 1.5; oversample: 2; visible: false }
    }
    Label { objectName: "TextDes"; y: parent.height + 4; width: parent.width; height: 52; size: 24; bold: true; color: Theme.light }
}
