import QtQuick
import Kit

Dialog {
    standsInForPause: true
    keepsBannerAway: true
    hidesLoadedBanner: true
    showsMrec: true
    closable: false
    sheetOffset: 64  // puts the first item in the middle of the screen, where the MRec appears and covers it

    Item {
        width: parent.width
        height: 400

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 32

            Medallion { icon: "ic_pause"; width: 216 }
            Label { objectName: "TextDes"; width: parent.width }
        }
    }
    Box {
        width: parent.width
        height: 96
        radius: 20
        color: Theme.well

        Icon {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            sprite: sound.checked ? "ic_sound" : "ic_sound_off"
            tint: Theme.blue
        }
        Label {
            objectName: "TextSound"
            anchors { fill: parent; leftMargin: 92; rightMargin: 136 }
            horizontalAlignment: Text.AlignLeft
        }
        Switch {
            id: sound
            objectName: "ImgSoundToggle"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        }
    }
    StandardButton { objectName: "BtnContinue"; anchors.horizontalCenter: parent.horizontalCenter; icon: "ic_play" }
}
