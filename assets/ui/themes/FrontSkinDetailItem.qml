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
        Box {
            objectName: "ObjLock"
            anchors.fill: parent
            radius: 12
            color: Qt.alpha(Theme.navy, 0.12)

            Seal { x: 102; y: 118; width: 42; icon: "ic_lock"; color: Theme.navy; border.width: 2 }
            PriceTag { x: (parent.width - width) / 2; y: 164; labelName: "TextUnLockPrice" }
        }
    }
}
