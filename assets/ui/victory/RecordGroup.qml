// One result of the won game: either its value beside today's best, or the strip of the bests that it set.
import QtQuick
import Kit

Item {
    component Caption: Label { y: 4; width: 216; height: 32; size: 22; color: "#C9D8F5" }
    component Best: Item {
        property alias icon: prize.sprite
        readonly property real stripWidth: parent.parent.width

        x: -width / 2
        width: 264
        height: 100

        Box {
            x: (parent.width - parent.stripWidth) / 2 + 12
            y: 12
            width: 76
            height: width
            radius: width / 2
            color: Theme.navy

            Picture { id: prize; anchors { fill: parent; margins: 9 } }
        }
        Label { objectName: "DescribeTxt"; y: 6; width: parent.width; height: 32; size: 24; bold: true }
        Label { objectName: "ValueTxt"; y: 34; width: parent.width; height: 62; size: 48; bold: true }
    }

    anchors.horizontalCenter: parent.horizontalCenter
    width: 456
    height: 100

    Item {
        objectName: "NormalStateRect"
        anchors.fill: parent

        Caption { objectName: "TitleTxt"; x: 6 }
        Item { objectName: "ValueScroller"; x: 6; y: 38; width: 216; height: 54; clip: true }
        Rectangle { anchors.centerIn: parent; width: 2; height: 68; color: "#33FFFFFF" }
        Caption { objectName: "DescribeTxt"; x: 234 }
        Label { objectName: "ValueTxt"; x: 234; y: 38; width: 216; height: 54; size: 40; bold: true; color: Theme.gold }
    }
    Item {
        objectName: "BreakRecordStateRect"
        anchors.fill: parent

        Box {
            objectName: "Scaler"
            anchors.centerIn: parent
            width: effect.visible ? parent.width : 360  // narrow while it pops up, so that it stays on the screen
            height: 100
            radius: 22
            border { width: 3; color: "#FFF6CF" }
            gradient: Gradient {
                GradientStop { position: 0; color: "#FFE48A" }
                GradientStop { position: 1; color: "#F2A922" }
            }

            Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }

            Item {
                anchors.fill: parent
                clip: true

                // Its centre is the top edge of the first row.
                Item {
                    objectName: "Mover"
                    anchors.centerIn: parent

                    Best { y: 0; icon: "img_star" }
                    Best { y: 100; icon: "img_daily_challenge_cup_brass" }
                    Best { y: 200; icon: "img_daily_challenge_cup_silvery_big" }
                    Best { y: 300; icon: "icon_cup_3_on" }
                    Best { y: 400; icon: "img_crown_big" }
                }
            }
        }
        Particles {
            id: effect
            objectName: "Effect"
            z: -1  // around the strip, never over its figures
            anchors.centerIn: parent
            width: 500
            height: 136
            visible: false
            sprite: "img_sparkle"
            burst: 14
            rate: 10
            size: 28
            speed: 24
            endScale: 0.2
        }
    }
}
