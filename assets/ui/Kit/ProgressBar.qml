// A bar filled to `value`, 0 to 1.
import QtQuick

Box {
    id: bar

    property real value: 0
    property color fill: Theme.green

    height: 24
    radius: height / 2
    color: Theme.line

    Box {
        visible: bar.value > 0
        width: height + (bar.width - height) * Math.min(1, bar.value)
        height: bar.height
        radius: bar.radius
        border { width: 2; color: bar.fill }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(bar.fill, 1.25) }
            GradientStop { position: 1; color: bar.fill }
        }
    }
}
