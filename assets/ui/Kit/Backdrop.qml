// Darkens what lies under a pop-up and keeps the pointer from it.
import QtQuick

Rectangle {
    anchors.fill: parent
    color: Theme.backdrop

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
