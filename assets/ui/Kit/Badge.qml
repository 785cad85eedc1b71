// A red dot for something new or, with a text, a small count.
import QtQuick

Box {
    property alias text: label.text

    width: Math.max(height, label.implicitWidth + 18)
    height: text ? 36 : 26
    radius: height / 2
    color: Theme.red
    border { width: 2; color: Theme.light }

    Label { id: label; anchors.centerIn: parent; size: Theme.smallestSize; bold: true; color: Theme.light }
}
