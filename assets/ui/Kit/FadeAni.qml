// Its children glow up and fade away, again and again, while it is shown.
import QtQuick

Item {
    id: glow

    property real fadeTime: 1
    property real delayTime: 1
    property real interval: 1

    opacity: 0

    SequentialAnimation {
        running: glow.visible
        onStopped: glow.opacity = 0

        PauseAnimation { duration: 500 }
        SequentialAnimation {
            loops: Animation.Infinite

            NumberAnimation { target: glow; property: "opacity"; to: 1; duration: glow.fadeTime * 1000; easing.type: Easing.OutQuad }
            PauseAnimation { duration: glow.delayTime * 1000 }
            NumberAnimation { target: glow; property: "opacity"; to: 0; duration: glow.fadeTime * 1000; easing.type: Easing.OutQuad }
            PauseAnimation { duration: glow.interval * 1000 }
        }
    }
}
