// A year of month cups.
import QtQuick
import Kit

Column {
    Item {
        width: rows.width
        height: 56

        Rectangle { anchors.centerIn: parent; width: parent.width; height: 2; color: Theme.line }
        Rectangle { anchors.centerIn: parent; width: 136; height: parent.height; color: Theme.sheet }
        Label { objectName: "TxtTitle"; anchors.fill: parent; size: 32; bold: true }
    }
    Column { id: rows; objectName: "ObjAwardSectionItemBg"; spacing: 12 }
}
