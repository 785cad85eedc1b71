// Everything stands where the animation starts from. The gain drops towards the bar, under the level's badge on
// golden rays, as on the level-up and victory screens.
import QtQuick
import Kit

Popup {
    opensSoon: true
    component LevelText: Headline {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: 600
        height: 72
        size: 56
    }

    Radiance {
        anchors { centerIn: parent; verticalCenterOffset: -300 }
        width: 640
        opacity: middle.opacity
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
    // Raised a little, so that the larger lettering clears the bar.
    Item {
        y: -28
        width: parent.width
        height: parent.height
        opacity: middle.opacity

        LevelText { objectName: "TextLevelOne"; anchors.verticalCenterOffset: -23 }
        LevelText { objectName: "TextLevelTwo"; anchors.verticalCenterOffset: 23; opacity: 0 }
    }
    Box {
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
        Picture { x: -36; anchors.verticalCenter: parent.verticalCenter; width: 84; height: width; sprite: "img_star" }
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
