// The records of one period.
import QtQuick
import Kit

Box {
    component Figure: Label { width: 136; height: parent.height; wrapMode: Text.NoWrap; bold: true }

    width: parent.width
    height: 116
    radius: 20
    color: Theme.card
    border { width: 2; color: Theme.line }

    Label {
        objectName: "Title"
        anchors { fill: parent; margins: 4; leftMargin: 20; rightMargin: figures.width }
        horizontalAlignment: Text.AlignLeft
        size: 28
    }
    Row {
        id: figures
        anchors.right: parent.right
        height: parent.height

        Figure { objectName: "Score" }
        Figure { objectName: "Moves" }
        Figure { objectName: "Time" }
    }
}
