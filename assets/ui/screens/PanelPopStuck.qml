import QtQuick
import Kit

Dialog {
    component Offer: StandardButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 460
    }

    Box {
        width: parent.width
        height: 320
        radius: 24
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: "#4B2F9A" }
            GradientStop { position: 1; color: Theme.navy }
        }

        Radiance { anchors { centerIn: parent; verticalCenterOffset: 24 } width: 400 }
        Picture { anchors { centerIn: parent; verticalCenterOffset: 24 } width: 200; height: width; sprite: "img_magic" }
        ComCoinItem { objectName: "ComCoinItem"; x: 8; y: 8; isWhiteBG: false }
    }
    Label { objectName: "TextDes"; width: parent.width }
    Offer { objectName: "BtnUseMagic"; icon: "img_magic"; tintIcon: false }
    Offer { objectName: "BtnWatchAds"; icon: "ic_video" }
    Offer { objectName: "BtnUseCoin"; btnType: StandardButton.Blue; icon: "img_coin"; tintIcon: false }
}
