import QtQuick
import Kit

Dialog {
    id: panel

    component Offer: StandardButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 460
    }

    Rectangle {
        width: parent.width
        height: 280
        radius: 24
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: "#4B2F9A" }
            GradientStop { position: 1; color: Theme.navy }
        }

        Radiance { anchors.centerIn: parent; width: 400 }
        Picture { anchors.centerIn: parent; width: 200; height: width; sprite: "img_magic" }
    }
    Label { objectName: "TextDes"; width: parent.width }
    Offer { objectName: "BtnUseMagic"; icon: "img_magic"; tintIcon: false }
    Offer { objectName: "BtnWatchAds"; icon: "ic_video" }
    Offer { objectName: "BtnUseCoin"; btnType: StandardButton.Blue; icon: "img_coin"; tintIcon: false }
    ComCoinItem {
        objectName: "ComCoinItem"
        parent: panel
        anchors { centerIn: panel; verticalCenterOffset: -480 }
    }
}
