import QtQuick
import Kit

PanelRoot {
    isLaunchScreen: true
    keepsBannerAway: true
    isPanelPop: false

    Backdrop { color: "#0F5132" }
    Picture { anchors.fill: parent; sprite: "preload/bg_01"; fillMode: Picture.Crop }
    Column {
        anchors { centerIn: parent; verticalCenterOffset: -40 }
        spacing: 16

        Picture { anchors.horizontalCenter: parent.horizontalCenter; sprite: "img_logo" }
        Headline { width: 600; height: 140; size: 104; font.family: "Inter"; text: "Solitaire" }
        Item { width: 1; height: 48 }
        ProgressBar {
            objectName: "Progress"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            height: 16
            color: "#4D000000"
            fill: Theme.gold
        }
    }
}
