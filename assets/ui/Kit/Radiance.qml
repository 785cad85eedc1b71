// Slowly turning golden rays with sparkles, to stand behind a reward.
import QtQuick

Item {
    width: 640
    height: width

    RotationAni {
        anchors.fill: parent
        speed: -0.3

        Picture { anchors.fill: parent; sprite: "img_rays" }
    }
    Particles {
        anchors { fill: parent; margins: parent.width * 0.22 }
        sprite: "img_sparkle"
        colors: ["white", "#FFE9A8", Theme.gold]
        rate: 9
        prewarm: true
        life: 1.4
        size: 36
        endScale: 0.3
        speed: 50
        spin: 90
    }
}
