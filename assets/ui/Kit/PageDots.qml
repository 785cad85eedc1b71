// One dot for each page, with the current one lit.
import QtQuick

Row {
    id: dots

    property int count
    property int current

    spacing: 16

    Repeater {
        model: dots.count

        Box {
            required property int index

            width: 16
            height: width
            radius: width / 2
            color: index === dots.current ? Theme.blue : Theme.disabled
        }
    }
}
