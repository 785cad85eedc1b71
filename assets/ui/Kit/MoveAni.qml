// Its children bob up and down while it is shown.
import QtQuick

Item {
    id: bob

    property real distance: 10
    property real time: 1

    transform: Translate { id: lift }

    SequentialAnimation {
        running: bob.visible
        loops: Animation.Infinite
        onStopped: lift.y = 0

        NumberAnimation { target: lift; property: "y"; to: -bob.distance; duration: bob.time * 1000; easing.type: Easing.OutQuad }
        NumberAnimation { target: lift; property: "y"; to: 0; duration: bob.time * 1000; easing.type: Easing.OutQuad }
    }
}
