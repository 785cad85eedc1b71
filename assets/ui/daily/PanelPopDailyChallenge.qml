import QtQuick
import Kit

Popup {
    useAnimation: true
    isSheet: true  // its calendar stands on a sheet, which covers the sheets below it as a dialog's does
    backdropColor: Theme.backdrop

    component Milestone: Picture {
        property real share: 0  // of the bar's length

        x: parent.width * share - width / 2
        y: -64
        width: 60
        height: width
        opacity: grey ? 0.7 : 1
    }
    component Mark: Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 32 }
        size: 22
        color: Theme.light
    }
    component PageButton: IconButton { tint: Theme.navy; color: Theme.well }

    Sheet {
        objectName: "Content"
        anchors { centerIn: parent; verticalCenterOffset: Theme.clearOfStrip(-24, height, parent.height) }
        width: 690
        padding: 23
        spacing: 8

        Box {
            id: trophies

            property int totalDays: 31

            objectName: "Trophies"
            width: parent.width
            height: 224
            radius: 22
            gradient: Gradient {
                GradientStop { position: 0; color: "#1F56BD" }
                GradientStop { position: 1; color: "#143479" }
            }

            Picture { x: 4; width: 224; height: width; sprite: "img_glow"; opacity: 0.35 }
            Picture { objectName: "ImageTrophysBig"; x: 20; y: 16; width: 192; height: width; opacity: grey ? 0.5 : 1 }
            Label { objectName: "TextCrownDefault"; x: 236; y: 12; width: 384; height: 64; size: 48; bold: true; color: Theme.light }
            ProgressBar {
                objectName: "SliderPro"
                x: 256
                y: 152
                width: 340
                height: 20
                color: "#0A1C45"
                fill: Theme.gold

                Milestone { objectName: "ImgCrownDefault"; share: 1 / trophies.totalDays; sprite: "img_crown"; Mark { text: "1" } }
                Milestone {
                    objectName: "ImgCrownReward1"
                    share: 10 / trophies.totalDays
                    sprite: "img_daily_challenge_cup_brass"

                    Mark { text: "10" }
                }
                Milestone {
                    objectName: "ImgCrownReward2"
                    share: 20 / trophies.totalDays
                    sprite: "img_daily_challenge_cup_silvery_big"

                    Mark { text: "20" }
                }
                Milestone { objectName: "ImgCrownTrophysSmall"; share: 1; Mark { objectName: "TextCrownTotalDays" } }
            }
        }
        Item {
            width: parent.width
            height: 80

            PageButton { objectName: "BtnLeft"; x: 10; y: 8; icon: "ic_back" }
            Label { objectName: "TxtCurDate"; x: 100; y: 8; width: parent.width - 200; height: 72; size: 36; bold: true }
            PageButton { objectName: "BtnRight"; x: parent.width - width - 10; y: 8; icon: "ic_next" }
        }
        Row {
            Repeater {
                model: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]

                Label { objectName: "Text" + modelData; width: 92; height: 36; size: 22; bold: true; color: Theme.secondary }
            }
        }
        Item {
            id: days

            property int weeks: 6  // that the month touches; they share the height

            objectName: "Days"
            width: parent.width
            height: 528

            Repeater {
                model: 42

                CalendarItem {
                    objectName: "Cell" + index
                    x: index % 7 * width
                    y: Math.floor(index / 7) * height
                    height: Math.floor(days.height / Math.max(5, days.weeks))
                    visible: y + height <= days.height
                }
            }
        }
        Item {
            width: parent.width
            height: Theme.buttonHeight + 8

            StandardButton { objectName: "BtnStartBase"; anchors.centerIn: parent; width: 400; icon: "ic_play" }
        }
    }

    Radiance { anchors.centerIn: parent; objectName: "CrownRays"; visible: false }
    Particles {
        objectName: "ObjHighLight"
        visible: false
        sprite: "img_sparkle"
        colors: [Theme.gold, "#FFD65C", "#F09A1A"]
        burst: 18
        rate: 8
        life: 0.8
        size: 40
        speed: 130
        endScale: 0.2
    }
    Picture { objectName: "ImgCrownAni"; anchors.centerIn: parent; width: 200; height: width; visible: false }
}
