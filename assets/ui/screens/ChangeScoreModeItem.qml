// A way of scoring: its name over its explanation.
import QtQuick
import Kit

ChoiceTile {
    id: item

    width: parent.width
    height: Math.max(136, labels.height + 40)

    CheckBox { objectName: "BtnSelect"; anchors { fill: parent; leftMargin: 10 } round: true; checked: item.checked }
    Column {
        id: labels
        anchors { left: parent.left; leftMargin: 92; right: parent.right; rightMargin: 20 }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Label { objectName: "TxtLable"; width: parent.width; horizontalAlignment: Text.AlignLeft; size: 32; bold: true }
        Label {
            objectName: "TxtDes"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            size: Theme.captionSize
            color: Theme.secondary
        }
    }
}
