import QtQuick
import Kit

Dialog {
    component EventList: Column {
        property alias title: heading.text
        property alias listName: rows.objectName

        width: parent.width
        spacing: 4

        Label { id: heading; size: Theme.captionSize; bold: true }
        Box {
            width: parent.width
            height: 264
            radius: 16
            color: Theme.well

            ScrollView {
                anchors { fill: parent; margins: 12 }
                contentHeight: rows.height

                Column { id: rows; width: parent.width - 12; spacing: 4 }
            }
        }
    }

    sheetWidth: 690
    spacing: 16
    title: "Analytics Check"

    Box {
        width: parent.width
        height: 64
        radius: 16
        color: Theme.well

        Verdict { objectName: "TxtRst"; anchors.fill: parent; size: 36; bold: true }
    }
    EventList { title: "Vital events"; listName: "ContentMustLog" }
    EventList { title: "Sent"; listName: "ContentLoged" }
    EventList { title: "Not sent yet"; listName: "ContentUnlog" }
}
