import QtQuick
import Kit

Dialog {
    component Star: PointerArea {
        property alias sprite: picture.sprite

        width: 104
        height: width

        Picture { id: picture; anchors.centerIn: parent; sprite: "ic_star_gray"; scale: parent.pressed ? 0.9 : 1 }
    }

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 168; height: width; sprite: "img_app_icon" }
    Label { objectName: "TextDes"; width: parent.width; size: 34; bold: true }
    Row {
        objectName: "ImgStarsHolder"
        anchors.horizontalCenter: parent.horizontalCenter
        bottomPadding: 16

        Star { objectName: "BtnStar1" }
        Star { objectName: "BtnStar2" }
        Star { objectName: "BtnStar3" }
        Star { objectName: "BtnStar4" }
        Star { objectName: "BtnStar5" }
    }
    StandardButton { objectName: "BtnSubmit"; anchors.horizontalCenter: parent.horizontalCenter }
}
