// The usual pop-up: a Sheet that slides in over the backdrop. Its children are the sheet's.
import QtQuick

PanelRoot {
    default property alias content: sheet.content
    property alias sheetWidth: sheet.width
    property alias title: sheet.title
    property alias closable: sheet.closable
    property alias spacing: sheet.spacing
    property alias padding: sheet.padding
    property real sheetOffset: 0  // downwards from the middle of the screen
    // One of the sheet's rows, an AdRoom, that an MRec covers: the sheet then lies so that the room is in the middle of
    // the screen, where the box shows, and sheetOffset is not used.
    property Item adRoom: null
    readonly property alias contentWidth: sheet.contentWidth

    isSheet: true
    useAnimation: true

    Backdrop {}
    Item {
        objectName: "PanelBase"
        y: parent.adRoom ? sheet.height / 2 - (sheet.contentTop + parent.adRoom.y + parent.adRoom.height / 2)
                         : Theme.clearOfStrip(parent.sheetOffset, sheet.height, height)
        width: parent.width
        height: parent.height

        Sheet { id: sheet; objectName: "ImgBaseUI"; anchors.centerIn: parent }
    }
}
