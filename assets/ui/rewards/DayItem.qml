// One day of the daily gift. Its children are the picture of the gift.
import QtQuick
import Kit

Item {
    id: day

    default property alias gift: holder.data

    height: 208

    Box { objectName: "BGNormal"; anchors.fill: parent; radius: 20; color: Theme.card; border { width: 2; color: Theme.line } }
    Box {
        objectName: "BGSelect"
        anchors.fill: parent
        radius: 20
        border { width: 4; color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFF8DC" }
            GradientStop { position: 1; color: "#FFDD7A" }
        }
    }
    Item {
        objectName: "Mask"
        anchors { fill: parent; margins: 6 }
        clip: true

        HighLightAni {
            objectName: "DynamicLight"
            curPosX: -100
            tarPosX: day.width + 60

            Rectangle { y: -40; width: 44; height: day.height + 80; rotation: 20; color: "#A0FFFFFF"; antialiasing: true }
        }
    }
    Label { objectName: "Describe"; x: 8; y: 8; width: parent.width - 16; height: 36; size: Theme.captionSize; bold: true }
    Item { id: holder; anchors.centerIn: parent }
    Label { objectName: "RewardCount"; y: 156; width: parent.width; height: 44; size: 32; bold: true }
    Box { objectName: "HasReceivedMask"; anchors.fill: parent; radius: 20; color: Qt.alpha(Theme.well, 0.55) }
    // A ring that spreads from the stamped check until the coins come, so that the claim never looks stuck.
    Box {
        id: ripple
        anchors.centerIn: check
        width: check.width
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 6; color: Theme.gold }
        opacity: 0
        visible: check.visible
    }
    Box {
        id: check
        objectName: "CheckSymbol"
        anchors.centerIn: parent
        width: 76
        height: width
        radius: width / 2
        color: Theme.green
        border { width: 4; color: Theme.light }

        Icon { anchors.centerIn: parent; sprite: "ic_check"; tint: Theme.light }
        Clip {
            objectName: "ani"

            NumberAnimation { target: check; property: "scale"; from: 2.4; to: 1; duration: 350; easing.type: Easing.OutBack }
            NumberAnimation { target: check; property: "opacity"; from: 0; to: 1; duration: 150 }
            NumberAnimation { target: ripple; property: "scale"; from: 1; to: 2.2; duration: 500 }
            NumberAnimation { target: ripple; property: "opacity"; from: 0.9; to: 0; duration: 500 }
        }
    }
}
