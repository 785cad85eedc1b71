// Its children spin while it is shown.
import QtQuick

Item {
    id: spinner

    property real speed: 5  // degrees counter-clockwise in a sixtieth of a second

    NumberAnimation on rotation {
        running: spinner.visible
        loops: Animation.Infinite
        from: 0
        to: -360 * Math.sign(spinner.speed)
        duration: 6000 / Math.abs(spinner.speed)
    }
}
