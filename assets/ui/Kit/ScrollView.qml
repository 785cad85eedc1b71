// Scrolls its children up and down, by drag and by wheel. Set `contentHeight`, or let ScrollReusing do it.
import QtQuick

Flickable {
    id: view

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    maximumFlickVelocity: 5000

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            view.cancelFlick()
            const end = Math.max(0, view.contentHeight - view.height)
            view.contentY = Math.max(0, Math.min(end, view.contentY - event.angleDelta.y))
        }
    }
    Box {
        parent: view
        visible: view.contentHeight > view.height + 1
        x: view.width - width
        y: view.visibleArea.yPosition * view.height
        width: 5
        height: view.visibleArea.heightRatio * view.height
        radius: width / 2
        color: Qt.alpha(Theme.secondary, 0.4)
    }
}
