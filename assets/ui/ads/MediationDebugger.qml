// The ad plug-in's state, for developers: a row for each of `names`, with its value.
import QtQuick
import Kit

Dialog {
    id: page

    property var names: []
    property var values: []

    sheetWidth: 690
    spacing: 0
    title: "Mediation debugger"

    Repeater {
        model: page.names.length

        Box {
            id: row

            required property int index

            width: page.contentWidth
            height: 80
            radius: 12
            color: index % 2 ? "transparent" : Theme.well

            Label {
                x: 16; width: 260; height: parent.height
                horizontalAlignment: Text.AlignLeft
                size: Theme.captionSize
                color: Theme.secondary
                text: page.names[row.index]
            }
            Label {
                x: 280; width: parent.width - x - 16; height: parent.height
                horizontalAlignment: Text.AlignRight
                size: 26
                bold: true
                text: page.values[row.index]
            }
        }
    }
}
