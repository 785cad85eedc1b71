import QtQuick
import Kit

PointerArea {
    id: cell

    property bool isBoard
    property bool isGot: true
    property bool isChoose
    property bool isLive

    width: 216
    height: 284

    Box {
        x: 5
        y: 7
        width: 206
        height: 270
        radius: 22
        scale: cell.pressed ? 0.96 : 1
        color: cell.isBoard ? "transparent" : Theme.well
        border { width: cell.isChoose ? 5 : 0; color: Theme.green }

        Picture {
            objectName: "ImgContent"
            anchors.centerIn: parent
            width: cell.isBoard ? 192 : 162
            height: cell.isBoard ? 256 : 235
            radius: cell.isBoard ? 16 : 0
        }
        Box {
            objectName: "ObjLive"
            visible: cell.isLive
            x: 15
            y: 15
            width: cell.isGot ? live.width + 52 : height
            height: 40
            radius: height / 2
            color: Qt.alpha(Theme.navy, 0.85)

            Picture { x: 4; y: 4; width: 32; height: 32; sprite: "img_sparkle"; tint: Theme.gold }
            Label {
                id: live
                objectName: "TextLive"
                visible: cell.isGot
                x: 38
                height: parent.height
                size: Theme.smallestSize
                bold: true
                color: Theme.light
            }
        }
        Seal {
            objectName: "ImgChoose"
            visible: cell.isChoose
            x: 142
            y: 206
        }
        Seal { objectName: "ImgLock"; visible: !cell.isGot; x: 149; y: 13; width: 44; icon: "ic_lock"; color: Theme.navy; border.width: 2 }
        PriceTag { visible: !cell.isGot; x: (206 - width) / 2; y: 206; labelName: "TextPrice" }
        Badge { objectName: "ImageRedPoint"; x: 178; y: 0; visible: false }
    }
}
