// The play screen. The board and the score strip cover the window; the table and the toolbars stay in the middle.
// Nothing here may move by itself, apart from a live board's effect: a table at rest draws no frames.
import QtQuick
import Kit

PanelRoot {
    id: screen

    property bool showsMovesAndTime: true
    // Without the rules button beside it, the magic button stands alone in the middle, and the offer to finish above it.
    property bool showsRules: true
    property bool toolbarsEnabled: true
    property real toolbarsAway: 0  // 0 in place, 1 slid out of sight
    // A banner may show below the toolbars. Until one can, they take the room that it would have.
    property bool keepsBannerRoom: false
    property real lowered: keepsBannerRoom ? 0 : 86

    readonly property color glass: "#AD08140F"
    readonly property color glassEdge: "#26FFFFFF"

    component Reading: Column {
        property alias captionName: caption.objectName
        property alias valueName: value.objectName

        width: 160

        Label { id: caption; width: parent.width; height: 32; size: 22; color: "#CCFFFFFF" }
        Label { id: value; width: parent.width; height: 46; size: 36; bold: true; color: Theme.light; text: "0" }
    }

    component Tool: PointerArea {
        id: tool

        property alias icon: picture.sprite
        property alias labelName: label.objectName

        width: 140
        height: 112

        Box { anchors { fill: parent; margins: 6 } radius: 24; color: "#26FFFFFF"; visible: tool.pressed }
        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 9
            width: 64
            height: width
            scale: tool.pressed ? 0.92 : 1
        }
        Label { id: label; x: 2; y: 74; width: parent.width - 4; height: 30; size: 22; color: Theme.light }
    }

    component Toolbars: Item {
        anchors.fill: parent
        opacity: Backdrops.shown > 0 ? 0 : 1 - screen.toolbarsAway
        visible: screen.toolbarsAway < 1
        enabled: screen.toolbarsEnabled
    }

    isPanelPop: false

    Behavior on lowered { NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }

    Picture { objectName: "ImgBaseBg"; anchors.fill: parent; sprite: "bg_01_png/bg_01"; fillMode: Picture.Crop }
    BoardEffects { objectName: "BgParticle"; anchors.fill: parent }
    // A tap on the bare board hides or shows the toolbars.
    PointerArea { objectName: "BtnPureMode"; anchors.fill: parent }
    Rectangle {
        width: parent.width
        height: 110
        color: screen.glass

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: screen.glassEdge }
    }

    Item {
        id: stage
        anchors.centerIn: parent
        width: Theme.canvasWidth
        height: Theme.canvasHeight

        Picture { objectName: "ImgGroundBg"; anchors.horizontalCenter: parent.horizontalCenter; y: 600; visible: false }
        // On the strip, which stays at the top of a tall window.
        Item {
            y: -stage.y
            width: parent.width

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16

                Reading { captionName: "ScoreTxt"; valueName: "ScoreValueTxt" }
                Reading { captionName: "MovesTxt"; valueName: "MovesValueTxt"; visible: screen.showsMovesAndTime }
                Reading { captionName: "TimeTxt"; valueName: "TimeValueTxt"; visible: screen.showsMovesAndTime }
            }
            Label {
                objectName: "TxtIQ"
                x: 14; y: 31; width: 116; height: 48
                visible: false
                size: 25
                bold: true
                color: Theme.gold

                Box { z: -1; anchors.fill: parent; radius: height / 2; color: screen.glass; border { width: 2; color: Theme.gold } }
            }
            IconButton { objectName: "BtnFastWin"; x: 662; y: 19; icon: "ic_wrench"; visible: false }
        }

        // The side buttons lie under the cards, so that a long first or last column stays in sight and in reach.
        Toolbars {
            Box {
                objectName: "ObjLeftHud"
                property bool isLowControl: true  // the tips banner keeps clear of it
                x: (screen.showsRules ? 16 : (parent.width - width) / 2) - 160 * screen.toolbarsAway; y: 1000 + screen.lowered; width: 116; height: 112
                radius: 28
                color: screen.glass
                border { width: 2; color: screen.glassEdge }

                Tool {
                    objectName: "BtnMagic"
                    width: parent.width
                    icon: "img_magic"
                    labelName: "TxtMagic"

                    Badge { objectName: "ObjMagicCount"; anchors.horizontalCenter: parent.right; anchors.horizontalCenterOffset: -10; y: -8 }
                    Badge {
                        objectName: "ObjMagicAddPoint"
                        x: parent.width - 28; y: -8; height: 36
                        color: Theme.green

                        Icon { anchors.centerIn: parent; width: 24; sprite: "ic_plus"; tint: Theme.light }
                    }
                }
            }
            Item {
                objectName: "ObjRightHud"
                x: 618 + 160 * screen.toolbarsAway; y: 1000 + screen.lowered

                Tool {
                    id: howToPlay
                    objectName: "BtnHowToPlay"
                    property bool isLowControl: true  // the tips banner keeps clear of it
                    width: 116
                    icon: "img_bar_help"
                    labelName: "TextHowToPlay"

                    Box { z: -1; anchors.fill: parent; radius: 28; color: screen.glass; border { width: 2; color: screen.glassEdge } }
                    Clip {
                        objectName: "Dump"

                        SequentialAnimation {
                            NumberAnimation { target: howToPlay; property: "scale"; to: 1.25; duration: 120; easing.type: Easing.OutQuad }
                            NumberAnimation { target: howToPlay; property: "scale"; to: 1; duration: 450; easing.type: Easing.OutBounce }
                        }
                    }
                }
            }
        }

        Item { objectName: "Desk"; anchors.fill: parent }

        Toolbars {
            Box {
                objectName: "ObjBottomHud"
                property bool isLowControl: true  // the tips banner keeps clear of it
                x: 16; y: 1120 + screen.lowered + 210 * screen.toolbarsAway; width: 718; height: 112
                radius: 28
                color: screen.glass
                border { width: 2; color: screen.glassEdge }

                Row {
                    anchors.centerIn: parent

                    Tool { objectName: "BtnSetting"; icon: "img_bar_settings"; labelName: "TxtSetting" }
                    Tool {
                        objectName: "BtnMoreGame"
                        icon: "img_bar_daily"
                        labelName: "TxtRewardCenter"

                        Badge { objectName: "ObjRewardCenterRedPoint"; x: 88; y: 6 }
                    }
                    Tool { objectName: "BtnMenu"; icon: "img_bar_game"; labelName: "TxtMenu" }
                    Tool { objectName: "BtnHint"; icon: "img_bar_hint"; labelName: "TxtHint" }
                    Tool { objectName: "BtnUndo"; icon: "img_bar_undo"; labelName: "TxtUndo" }
                }
            }
        }
        // The drag layer of the table, so that a card in the hand or in the air passes over the toolbars.
        Item { objectName: "Air"; anchors.fill: parent }
        IconButton {
            objectName: "ImgPrueModeIcon"
            property bool isLowControl: true  // the tips banner keeps clear of it
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1146 + screen.lowered + 250 * (1 - screen.toolbarsAway)
            width: 88
            opacity: screen.toolbarsAway
            visible: opacity > 0
            icon: "ic_toolbar"
            color: screen.glass
        }

        Item {
            objectName: "CelebrationLayer"
            anchors.fill: parent

            Particles {
                objectName: "Confetti"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -stage.y - 20
                width: screen.width
                visible: false
                sprite: "fx_confetti"
                colors: [Theme.gold, "#FF6B6B", "#5BC0FF", "#FFFFFF", "#B98CFF"]
                rate: 5
                life: 4
                size: 26
                speed: 280
                direction: 270
                spread: 24
                spin: 240
                sway: 30
            }
        }
        StandardButton {
            objectName: "BtnAutoCollect"
            property bool isLowControl: true  // the tips banner keeps clear of it
            anchors.horizontalCenter: parent.horizontalCenter
            y: (screen.showsRules ? 1014 : 892) + screen.lowered
            width: 400
            visible: false
            btnType: StandardButton.Custom
            icon: "ic_star"
        }
        StandardButton {
            objectName: "BtnSkipAutoCollect"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1040 + screen.lowered
            width: 144
            height: Theme.touchSize
            visible: false
            btnType: StandardButton.Blue

            Icon { anchors { centerIn: parent; verticalCenterOffset: -2 } sprite: "ic_skip"; tint: Theme.light }
        }
        Item { objectName: "CoinLayer"; anchors.fill: parent }
        Picture {
            objectName: "ObjMagicPartical"
            visible: false
            sprite: "img_magic"

            Particles {
                objectName: "Sparkles"
                x: parent.width * 0.68; y: parent.height * 0.3
                sprite: "img_sparkle"
                colors: ["white", "#FFE9A8", Theme.gold]
                rate: 30
                life: 0.6
                size: 30
                endScale: 0.2
                speed: 130
                spin: 180
            }
        }
    }
}
