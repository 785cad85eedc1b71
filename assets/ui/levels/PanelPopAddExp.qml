// Everything stands where the animation starts from.
import QtQuick
import Kit

Popup {
    component LevelText: Label {
        x: 96
        anchors.verticalCenter: parent.verticalCenter
        size: 36
        bold: true
        color: Theme.light
    }

    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -260 }
        width: 720
        height: width
        sprite: "img_glow"
        tint: Theme.blue
        opacity: 0.5 * middle.opacity
    }
    LevelBadge { objectName: "ImageLvelUpOne"; anchors { centerIn: parent; verticalCenterOffset: -300 } }
    LevelBadge { objectName: "ImageLvelUpTwo"; anchors { centerIn: parent; verticalCenterOffset: -300 } }
    Particles {
        objectName: "Sparks"
        anchors { centerIn: parent; verticalCenterOffset: -300 }
        autoPlay: false
        sprite: "img_sparkle"
        colors: ["white", Theme.gold]
        burst: 28
        size: 48
        speed: 380
        endScale: 0.2
    }
    Item {
        anchors.fill: parent
        opacity: middle.opacity

        LevelText { objectName: "TextLevelOne"; anchors.verticalCenterOffset: -23 }
        LevelText { objectName: "TextLevelTwo"; anchors.verticalCenterOffset: 23; opacity: 0 }
    }
    Rectangle {
        id: middle
        objectName: "ObjMiddleSlider"
        anchors { centerIn: parent; verticalCenterOffset: 80 }
        width: 580
        height: 56
        radius: height / 2
        color: Theme.navy
        border { width: 3; color: Theme.gold }
        opacity: 0

        ProgressBar { objectName: "SliderBar"; anchors { fill: parent; margins: 7 } color: "transparent" }
        Label { objectName: "TextExpPro"; anchors.fill: parent; bold: true; color: Theme.light }
    }
    Item {
        objectName: "ObjBottomExp"
        anchors.centerIn: parent
        width: 480
        height: 280

        Headline { objectName: "TextAddExp"; y: 160; width: parent.width; height: 120; size: 96 }
        Item {
            objectName: "ObjExp"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 144
            height: width

            component Star: Picture { width: 144; height: width; sprite: "img_star" }
            Star {} Star {} Star {} Star {} Star {} Star {}
        }
    }
}
