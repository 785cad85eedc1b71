// What a card gives off when it lands on a foundation: a ring of light, sparks, and small copies of its suit.
import QtQuick
import Engine
import Kit

Item {
    id: effect

    property alias suit: suits.sprite

    CardGlow {
        NumberAnimation on opacity { running: effect.visible; from: 1; to: 0; duration: 550; easing.type: Easing.InQuad }
        NumberAnimation on scale { running: effect.visible; from: 1; to: 1.12; duration: 550; easing.type: Easing.OutCubic }
    }
    Particles {
        id: suits

        anchors.centerIn: parent
        width: 40
        height: 60
        burst: 9
        size: 24
        endScale: 0.5
        life: 0.65
        speed: 280
        gravity: 120
        spin: 160
    }
    Particles {
        anchors.centerIn: parent
        width: 96
        height: 140
        sprite: "img_sparkle"
        colors: [Theme.gold, "#FFF3C4"]
        burst: 8
        size: 26
        endScale: 0.2
        life: 0.6
        speed: 90
    }
}
