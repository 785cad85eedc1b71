// Marks a house ad as an ad.
import QtQuick
import Kit

Box {
    width: 56
    height: 32
    radius: 8
    color: "#40000000"
    border { width: 2; color: "#80FFFFFF" }

    Label { anchors.fill: parent; size: Theme.smallestSize; bold: true; color: Theme.light; text: "Ad" }
}
