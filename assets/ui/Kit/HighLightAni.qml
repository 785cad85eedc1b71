// Its children sweep from `curPosX` to `tarPosX` while it is shown: a glint across a clipping parent.
import QtQuick

Item {
    id: glint

    property real curPosX: 0
    property real tarPosX: parent.width
    property real time: 1
    property real interval: 1
    property bool oneTime: false

    x: curPosX

    SequentialAnimation {
        running: glint.visible
        loops: glint.oneTime ? 1 : Animation.Infinite

        NumberAnimation { target: glint; property: "x"; from: glint.curPosX; to: glint.tarPosX; duration: glint.time * 1000 }
        PropertyAction { target: glint; property: "x"; value: glint.curPosX }
        PauseAnimation { duration: glint.interval * 1000 }
    }
}
