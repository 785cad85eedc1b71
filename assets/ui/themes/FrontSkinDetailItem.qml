import QtQuick
import Kit

PointerArea {
    width: 160
    height: 220

    Item {
        anchors.centerIn: parent
        width: 102 * face.scale
        height: 148 * face.scale

        CardFrontItem { id: face; objectName: "CardFrontItem"; anchors.centerIn: parent; scale: 1.35; oversample: scale }
        Rectangle {
            objectName: "ObjLock"
            anchors.fill: parent
            radius: 12
            color: Qt.alpha(Theme.navy, 0.4)

            Icon { x: (parent.width - width) / 2; y: 84; sprite: "ic_lock"; tint: Theme.light }
            PriceTag { x: (parent.width - width) / 2; y: 146; labelName: "TextUnLockPrice" }
        }
    }
}
