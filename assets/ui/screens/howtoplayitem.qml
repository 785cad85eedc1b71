// A page of the tutorial: a picture, or the table on which LessonPlayer acts out a lesson.
import QtQuick
import Kit

Item {
    property alias sprite: picture.sprite

    width: 616
    height: 480

    Picture { id: picture; anchors.centerIn: parent }
    Item { objectName: "Table"; anchors.fill: parent }
    Item {
        id: verdict
        objectName: "Verdict"

        property bool isAllowed: true

        Box {
            id: mark
            anchors.centerIn: parent
            width: 56
            height: width
            radius: width / 2
            scale: 0
            color: verdict.isAllowed ? "#2DB765" : Theme.red
            border { width: 3; color: Theme.light }

            Icon { anchors.centerIn: parent; width: 34; sprite: verdict.isAllowed ? "ic_check" : "ic_close"; tint: Theme.light }
        }
        Clip {
            objectName: "Pop"

            SequentialAnimation {
                NumberAnimation { target: mark; property: "scale"; from: 0; to: 1; duration: 200; easing.type: Easing.OutBack }
                PauseAnimation { duration: 550 }
                NumberAnimation { target: mark; property: "scale"; to: 0; duration: 150 }
            }
        }
    }
    // Its place is that of the fingertip.
    Item {
        id: hand
        objectName: "Hand"

        property bool pressed: false
        property real press: pressed ? 1 : 0

        opacity: 0

        Behavior on press { NumberAnimation { duration: 140 } }

        Box {
            anchors.centerIn: parent
            width: 60
            height: width
            radius: width / 2
            scale: hand.press
            color: Qt.alpha(Theme.gold, 0.45)
            border { width: 3; color: Theme.gold }
        }
        Picture {
            x: -36 - 2 * hand.press
            y: 4 - 10 * hand.press
            sprite: "img_help_hand"
        }
    }
}
