// Paper under a navy title bar, with "TextTitle" and "BtnClose". Its children stack from the top and set its height.
import QtQuick

Box {
    id: sheet

    default property alias content: column.data
    property alias title: heading.text  // for a text that no key covers
    property alias closable: close.visible
    property alias spacing: column.spacing
    property int padding: Theme.padding
    readonly property real contentWidth: width - 2 * padding

    width: 640
    height: bar.height + column.height + 2 * padding
    radius: Theme.sheetRadius
    color: Theme.sheet

    Box {
        id: bar
        width: parent.width
        height: 104
        radius: parent.radius
        color: Theme.navy

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 4; color: Theme.gold }
        Label {
            id: heading
            objectName: "TextTitle"
            // Clear of the close button by a gap that reads as one, and centred.
            readonly property real inset: close.width + close.anchors.rightMargin + 24
            anchors { fill: parent; leftMargin: inset; rightMargin: inset; bottomMargin: 4 }
            size: Theme.titleSize
            bold: true
            color: Theme.light
            wrapMode: Text.NoWrap  // a title keeps to one line
        }
        IconButton {
            id: close
            objectName: "BtnClose"
            anchors { right: parent.right; rightMargin: 16; top: parent.top; topMargin: 14 }
            icon: "ic_close"
        }
    }
    Column {
        id: column
        x: sheet.padding
        y: bar.height + sheet.padding
        width: sheet.contentWidth
        spacing: 24
    }
}
