// The menu's entry to the daily challenge, with today's calendar leaf.
import QtQuick
import Kit

PointerArea {
    id: entry

    height: 168

    Box {
        anchors.fill: parent
        radius: 24
        scale: entry.pressed ? 0.98 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: "#6B4FD0" }
            GradientStop { position: 1; color: "#3E2C96" }
        }

        Box {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 112
            height: 120
            radius: 16

            Box { width: parent.width; height: 40; radius: parent.radius; color: Theme.red }
            Rectangle { y: 20; width: parent.width; height: 20; color: Theme.red }
            Label { objectName: "TextDailyMonth"; width: parent.width; height: 40; size: 24; bold: true; color: Theme.light }
            Label { objectName: "TextDailyDay"; anchors { fill: parent; topMargin: 38 } size: 56; bold: true }
        }
        Column {
            x: 160
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 144
            spacing: 8

            Box {
                width: corner.implicitWidth + 28
                height: 36
                radius: height / 2
                color: Theme.gold

                Label {
                    id: corner
                    objectName: "TextDailiyCornerTitle"
                    anchors.centerIn: parent
                    size: Theme.smallestSize
                    bold: true
                    font.capitalization: Font.AllUppercase
                }
            }
            Label {
                objectName: "Title"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.NoWrap
                size: 36
                bold: true
                color: Theme.light
            }
        }
        Picture {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 124
            height: width
            sprite: "img_crown_big_2"
        }
    }
    Badge { objectName: "ObjRedPointDailyChallenge"; x: parent.width - 22; y: -6 }
}
