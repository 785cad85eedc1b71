import QtQuick
import Kit

PointerArea {
    id: cell

    property bool isChoose
    property bool isGot
    property bool canBuy

    width: 648
    height: 232

    Box {
        anchors { fill: parent; margins: 8 }
        radius: 22
        color: cell.pressed ? Theme.well : Theme.card
        border { width: cell.isChoose ? 5 : 2; color: cell.isChoose ? Theme.green : Theme.line }
    }
    Box {
        x: 22
        y: 22
        width: 228
        height: 188
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0; color: cell.isGot || cell.canBuy ? "#238152" : "#6B7690" }
            GradientStop { position: 1; color: cell.isGot || cell.canBuy ? "#145636" : "#454F68" }
        }

        Picture { objectName: "ImgThumbnail"; anchors.centerIn: parent }
        Seal {
            objectName: "ImgUse"
            visible: cell.isChoose || !(cell.isGot || cell.canBuy)
            x: 170
            y: 130
            icon: cell.isChoose ? "ic_check" : "ic_lock"
            color: cell.isChoose ? Theme.green : Theme.navy
        }
    }
    Label { objectName: "TextName"; x: 274; y: 24; width: 300; height: 56; horizontalAlignment: Text.AlignLeft; size: 32; bold: true }
    Icon { objectName: "ImgDetail"; x: 582; y: 34; width: 36; sprite: "ic_next"; tint: Theme.secondary }
    FrontSkinProgress { objectName: "Slider"; x: 274; y: 86; width: 344 }
    StandardButton {
        objectName: "BtnBuy"
        visible: cell.canBuy
        x: 274
        y: 136
        width: 344
        height: Theme.touchSize
        btnType: StandardButton.Blue
        icon: "img_coin"
        tintIcon: false
    }
    Picture {
        objectName: "ImgBar"
        visible: !cell.canBuy
        x: 274
        y: 140

        Label {
            objectName: "TextGotState"
            anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
            size: 26
            bold: true
            color: cell.isGot ? Qt.darker(Theme.green, 1.3) : Theme.secondary
        }
    }
    Badge { objectName: "ImgRedPoint"; x: 618; y: 4; visible: false }
}
