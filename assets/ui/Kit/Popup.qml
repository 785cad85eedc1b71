// A pop-up with no sheet: its children stand on the backdrop, in a body the size of the canvas.
import QtQuick

PanelRoot {
    default property alias content: body.data
    property alias backdropColor: backdrop.color

    Backdrop { id: backdrop; color: Theme.stage }
    Item {
        objectName: "PanelBase"
        anchors.fill: parent

        Item {
            id: body
            objectName: "ImgBaseUI"
            anchors.centerIn: parent
            width: Theme.canvasWidth
            height: Theme.canvasHeight
        }
    }
}
