import QtQuick
import Kit

PrizeGame {
    component Unit: Picture { anchors.verticalCenter: parent.verticalCenter; width: 46; height: width }
    // Every other lamp of the rim, lit.
    component LitLamps: Item {
        id: lamps

        property real firstAngle: 0  // in degrees, clockwise from the top
        readonly property real radius: 311  // of the circle through the lamps

        anchors.fill: parent

        Repeater {
            model: 10

            Picture {
                required property int index
                readonly property real angle: (lamps.firstAngle + 36 * index) * Math.PI / 180

                x: lamps.width / 2 + lamps.radius * Math.sin(angle) - width / 2
                y: lamps.height / 2 - lamps.radius * Math.cos(angle) - height / 2
                sprite: "img_dial_lamp_lit"
            }
        }
    }

    Item {
        objectName: "ImgDiaMain"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 288
        width: 680
        height: width

        Glow { anchors.centerIn: parent; width: 960; height: width; tint: "#9550E0"; opacity: 0.7 }
        Item {
            objectName: "ImgRoller"
            anchors.centerIn: parent
            width: 592
            height: width

            Picture { sprite: "img_dial_roller_top_left" }
            Picture { anchors.right: parent.right; sprite: "img_dial_roller_top_right" }
            Picture { anchors.bottom: parent.bottom; sprite: "img_dial_roller_bottom_left" }
            Picture { anchors { right: parent.right; bottom: parent.bottom } sprite: "img_dial_roller_bottom_right" }

            Repeater {
                model: 5

                // The slots run counter-clockwise from the pointer, so that turning clockwise brings them up in order.
                Item {
                    id: slot
                    required property int index
                    readonly property bool isMixed: amount.text.includes("+")  // coins and magic

                    objectName: "DialRewardItem" + index
                    anchors.fill: parent
                    rotation: -36 - 72 * index

                    Picture { objectName: "ImgChoose"; anchors.horizontalCenter: parent.horizontalCenter; sprite: "img_dial_choose"; visible: false }
                    Picture { objectName: "ImgRewardIcon"; anchors.horizontalCenter: parent.horizontalCenter; y: 102 }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 58

                        Unit { visible: slot.isMixed; sprite: "img_coin" }
                        // Not a Headline, whose edges turn jagged when it is rotated.
                        Label { id: amount; objectName: "TextAmount"; height: 52; size: 40; bold: true; color: Theme.light; style: Text.Outline; styleColor: Theme.navy }
                        Unit { visible: slot.isMixed; sprite: "img_magic" }
                    }
                }
            }
        }
        Grid {
            columns: 2

            Picture { sprite: "img_dial_frame_top_left" }
            Picture { sprite: "img_dial_frame_top_right" }
            Picture { sprite: "img_dial_frame_bottom_left" }
            Picture { sprite: "img_dial_frame_bottom_right" }
        }
        Picture { anchors.centerIn: parent; sprite: "img_dial_hub" }
        DialLightAni {
            anchors.fill: parent

            LitLamps {}
            LitLamps { firstAngle: 18 }
        }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -28; sprite: "img_dial_pointer" }
        Particles {
            objectName: "ObjEffect"
            x: parent.width / 2
            y: 140
            visible: false
            sprite: "fx_confetti"
            colors: [Theme.gold, "#FF8FB8", "#9CCBFF", "#9BF0B6", "white"]
            burst: 60
            life: 1.6
            size: 26
            speed: 520
            gravity: 600
            spin: 360
        }
    }
    Label { objectName: "TextCountLeft"; x: 40; y: 1136; width: parent.width - 2 * x; height: 56; color: Theme.light }
    Item {
        objectName: "BtnGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1016
        width: 440
        height: 104

        StandardButton { objectName: "BtnSpin"; anchors.fill: parent; textSize: 38; icon: "ic_video" }
        StandardButton { objectName: "BtnFreeSpin"; anchors.fill: parent; textSize: 38; icon: "ic_wheel" }
        StandardButton { objectName: "BtnFreeDubleReward"; anchors.fill: parent; textSize: 38; icon: "ic_video" }
        StandardButton { objectName: "BtnFreeReward"; y: 120; width: parent.width; btnType: StandardButton.Blue }
    }
}
