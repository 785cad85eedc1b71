// The live effects of the boards, named as in the board table. The play screen shows at most one.
import QtQuick
import Kit

Item {
    // Particles appear anywhere on the board, so that a window of any shape is evenly filled from the first frame.
    component Drift: Particles {
        property real perSecond  // on a board as wide as the canvas

        anchors.fill: parent
        visible: false
        prewarm: true
        rate: perSecond * Math.min(3, width / Theme.canvasWidth)
    }

    Drift {
        objectName: "EffSnow"; sprite: "fx_snow"; perSecond: 6; life: 7; size: 20; variation: 0.5
        speed: 55; direction: 265; spread: 20; sway: 18; opacity: 0.85
    }
    Drift {
        objectName: "EffPetals"; sprite: "fx_petal"; perSecond: 3; life: 7; size: 28
        speed: 65; direction: 295; spread: 25; sway: 28; spin: 70
    }
    Drift {
        objectName: "EffFireflies"; sprite: "fx_firefly"; perSecond: 5; life: 4; size: 30
        speed: 18; sway: 22
    }
    Drift {
        objectName: "EffStars"; sprite: "fx_star"; perSecond: 7; life: 3; size: 24; variation: 0.5
        speed: 0; endScale: 0.5; spin: 20
    }
    Drift {
        objectName: "EffBubbles"; sprite: "fx_bubble"; perSecond: 3; life: 7; size: 28; variation: 0.5
        speed: 55; spread: 10; sway: 12; endScale: 1.3
    }
}
