// The rewarded house ad. The plug-in moves `progress`, and the whole clip follows from it.
import QtQuick
import Kit

HouseInterstitial {
    id: video

    property real seconds: 5
    property real progress: 0
    readonly property bool isOver: progress >= 1

    canContinue: false
    entrance: progress * 3
    raysAngle: progress * 50

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1100
        spacing: 16

        Icon { sprite: video.isOver ? "ic_check" : "ic_gift"; tint: Theme.gold }
        Label {
            objectName: "TextCountdown"
            height: 48
            size: 34
            bold: true
            color: Theme.light
            wrapMode: Text.NoWrap
            text: video.isOver ? "Reward earned" : "Reward in " + Math.ceil(video.seconds * (1 - video.progress)) + " s"
        }
    }
    ProgressBar { x: 135; y: 1172; width: 480; height: 16; color: "#4D000000"; fill: Theme.gold; value: video.progress }
    Label {
        y: 1208
        width: parent.width
        visible: !video.isOver
        size: Theme.captionSize
        color: "#CCFFFFFF"
        text: "Closing early gives no reward"
    }
}
