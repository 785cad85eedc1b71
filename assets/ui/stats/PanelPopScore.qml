import QtQuick
import Kit

Dialog {
    id: dialog

    // Best first; the first three places show even while they are open.
    property var scores: []
    property var dates: []

    spacing: 8

    // It fills the room of a list that is still short.
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: dialog.scores.length <= 7
        width: 216
        height: width
        sprite: "icon_cup_3_on"
        grey: dialog.scores.length === 0
    }
    Repeater {
        model: 10

        Box {
            id: row
            required property int index

            visible: index < Math.max(3, dialog.scores.length)
            width: dialog.contentWidth
            height: 76
            radius: 20
            color: index < dialog.scores.length ? Theme.card : "transparent"
            border { width: 2; color: Theme.line }

            Box {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: width
                radius: width / 2
                color: [Theme.gold, "#C3CCDC", "#E5A873"][row.index] ?? Theme.well

                Label { anchors.fill: parent; text: row.index + 1; size: 26; bold: true }
            }
            Label {
                objectName: "TextScore" + (row.index + 1)
                anchors { fill: parent; leftMargin: 92; rightMargin: 200 }
                horizontalAlignment: Text.AlignLeft
                text: dialog.scores[row.index] ?? "-"
                size: 32
                bold: true
            }
            Label {
                objectName: "TextDate" + (row.index + 1)
                anchors { fill: parent; rightMargin: 24 }
                horizontalAlignment: Text.AlignRight
                text: dialog.dates[row.index] ?? ""
                size: 26
                color: Theme.secondary
            }
        }
    }
}
