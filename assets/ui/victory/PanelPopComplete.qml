import QtQuick
import Kit

Popup {
    id: panel
    opensSoon: true
    hidesLoadedBanner: true

    // How far the trumpets over the flag, and those at the sides of the screen, have come out: 0 to 1.
    property real raised: 0
    property real entered: 0
    property real blast: 1

    component Heading: Item {
        property alias icon: picture.sprite
        property alias name: title.objectName

        anchors.horizontalCenter: parent.horizontalCenter
        width: 456
        height: 144

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Icon { id: picture; y: 4; width: 32; tint: Theme.gold }
            Label { id: title; height: 40; size: 28; bold: true; color: Theme.light }
        }
        Box { y: 44; width: parent.width; height: 100; radius: 22; color: "#59061230" }
    }
    // Its children are given for the right half of the screen; with `side` -1 they show on the left.
    component Half: Item {
        id: half

        property int side: 1

        x: Theme.canvasWidth / 2
        transform: Scale { xScale: half.side }
    }

    Item {
        objectName: "Root"
        anchors.fill: parent

        Radiance { x: crown.x + (crown.width - width) / 2; y: crown.y + (crown.height - height) / 2; width: 760; opacity: crown.scale }
        Item {
            objectName: "FlagRoot"
            anchors.fill: parent

            Repeater {
                model: [1, -1]

                Half {
                    side: modelData

                    Picture {
                        x: -40 + 110 * panel.raised
                        y: 150
                        visible: panel.raised > 0
                        sprite: "img_trumpet"
                        transformOrigin: Item.Left
                        rotation: -30 * panel.raised
                        scale: 0.4 + 0.55 * panel.raised
                    }
                }
            }
            Item {
                id: cloth
                anchors.horizontalCenter: parent.horizontalCenter
                y: 260
                width: flag.width
                clip: true

                Picture { id: flag; anchors.bottom: parent.bottom; sprite: "img_victory_flag" }
            }
            Picture { id: crown; x: 275; y: 36; width: 200; height: width; sprite: "img_crown_big"; scale: 0 }
            Ribbon { id: ribbon; objectName: "VictoryTxt"; anchors.horizontalCenter: parent.horizontalCenter; y: 196 }

            Clip {
                objectName: "NewComplete_Start"

                NumberAnimation { target: ribbon; property: "scale"; from: 0; to: 1; duration: 350; easing.type: Easing.OutBack }
                SequentialAnimation {
                    PauseAnimation { duration: 150 }
                    ParallelAnimation {
                        NumberAnimation { target: cloth; property: "height"; to: flag.height; duration: 650; easing.type: Easing.OutCubic }
                        NumberAnimation { target: crown; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBack }
                    }
                }
            }
            Clip {
                objectName: "NewComplete_Decorations"

                SequentialAnimation {
                    NumberAnimation { target: panel; property: "raised"; to: 1; duration: 500; easing.type: Easing.OutBack }
                    PropertyAction { target: fanfare; property: "visible"; value: true }
                    PauseAnimation { duration: 1000 }
                }
            }
        }
        Column {
            objectName: "TxtGroup"
            y: 332
            width: parent.width
            spacing: 16

            Heading { name: "TimeTitle"; icon: "ic_clock" }
            Heading { name: "MovesTitle"; icon: "ic_moves" }
            Heading { name: "ScoreTitle"; icon: "ic_score" }
        }
        Item {
            id: beat
            objectName: "BeatGroup"
            x: 135
            y: 812
            width: 480
            height: 96

            Label { objectName: "BeatDesTxt"; anchors.fill: parent; size: 25; bold: true; color: Theme.light }
            Clip {
                objectName: "NewComplete_BeatGroup"

                NumberAnimation { target: beat; property: "scale"; from: 0.4; to: 1; duration: 400; easing.type: Easing.OutBack }
                NumberAnimation { target: beat; property: "opacity"; from: 0; to: 1; duration: 250 }
            }
        }
        RecordGroup { objectName: "TimeGroup"; y: 376 }
        RecordGroup { objectName: "MovesGroup"; y: 536 }
        RecordGroup { objectName: "ScoreGroup"; y: 696 }
        StandardButton { objectName: "BtnNext"; anchors.horizontalCenter: parent.horizontalCenter; y: 1120; width: 440 }

        Item {
            objectName: "Decorations"
            anchors.fill: parent

            Repeater {
                model: [1, -1]

                Half {
                    side: -modelData

                    Picture {
                        x: -520 + 170 * panel.entered
                        y: 1260 - 170 * panel.entered
                        sprite: "img_trumpet"
                        transformOrigin: Item.Left
                        rotation: -52
                        scale: panel.blast
                        opacity: Math.min(1, panel.entered)
                    }
                }
            }
            Confetti { id: leftSpray; x: 190; y: 920; autoPlay: false; burst: 26; direction: 66; spread: 44; speed: 900; life: 1.5 }
            Confetti { id: rightSpray; x: 560; y: 920; autoPlay: false; burst: 26; direction: 114; spread: 44; speed: 900; life: 1.5 }

            Clip {
                objectName: "Decoration_Start"

                NumberAnimation { target: panel; property: "entered"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
            }
            Clip {
                objectName: "Decoration_Spray"

                ScriptAction { script: { leftSpray.restart(); rightSpray.restart() } }
                SequentialAnimation {
                    NumberAnimation { target: panel; property: "blast"; to: 1.15; duration: 100 }
                    NumberAnimation { target: panel; property: "blast"; to: 1; duration: 350; easing.type: Easing.OutBounce }
                }
            }
            Clip {
                objectName: "Decoration_End"

                NumberAnimation { target: panel; property: "entered"; to: 0; duration: 300; easing.type: Easing.InQuad }
            }
        }
        Item {
            id: fanfare
            anchors.fill: parent
            visible: false

            Confetti { x: 60; y: 90; burst: 24; direction: 40; spread: 120; speed: 360; life: 2.4 }
            Confetti { x: 690; y: 90; burst: 24; direction: 140; spread: 120; speed: 360; life: 2.4 }
            Confetti { y: -30; width: parent.width; rate: 5; direction: 270; spread: 30; speed: 130; gravity: 20; life: 6; size: 24 }
        }
    }
}
