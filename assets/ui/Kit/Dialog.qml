// The usual pop-up: a Sheet that slides in over the backdrop. Its children are the sheet's.
import QtQuick

PanelRoot {
    default property alias content: sheet.content
    property alias sheetWidth: sheet.width
    property alias title: sheet.title
    property alias closable: sheet.closable
    property alias spacing: sheet.spacing
    property alias padding: sheet.padding
    readonly property alias contentWidth: sheet.contentWidth

    useAnimation: true

    Backdrop {}
    Item {
        objectName: "PanelBase"
        anchors.fill: parent

        Sheet { id: sheet; objectName: "ImgBaseUI"; anchors.centerIn: parent }
    }
}
