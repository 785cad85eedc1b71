// Its children sweep from `curPosY` to `tarPosY` and come back upside down, while it is shown.
import QtQuick

Item {
    id: glint

    property real curPosY: 0
    property real tarPosY: parent.height
    property real time: 1
    property real interval: 1

    y: curPosY
    transform: Scale { id: flip; origin.y: glint.height / 2 }

    SequentialAnimation {
        running: glint.visible
        loops: Animation.Infinite

        PropertyAction { target: flip; property: "yScale"; value: 1 }
        PauseAnimation { duration: glint.interval * 1000 }
        NumberAnimation { target: glint; property: "y"; from: glint.curPosY; to: glint.tarPosY; duration: glint.time * 1000 }
        PropertyAction { target: flip; property: "yScale"; value: -1 }
        NumberAnimation { target: glint; property: "y"; to: glint.curPosY; duration: glint.time * 1000 }
    }
}
