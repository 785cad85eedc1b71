// Darkens what lies under a pop-up and keeps the pointer from it.
import QtQuick

Rectangle {
    objectName: "Backdrop"
    property bool coversScreen: true
    property bool isCounted: false

    function count(isShown) {
        Backdrops.shown += isShown - isCounted
        isCounted = isShown
    }

    anchors.fill: parent
    color: Theme.backdrop

    onVisibleChanged: count(visible && coversScreen)
    Component.onCompleted: count(visible && coversScreen)
    Component.onDestruction: count(false)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
