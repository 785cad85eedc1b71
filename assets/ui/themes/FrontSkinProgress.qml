import QtQuick
import Kit

Item {
    property alias value: bar.value

    height: 36

    ProgressBar {
        id: bar
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 96
        height: 20
        fill: value < 1 ? Theme.gold : Theme.green
    }
    Label {
        objectName: "TextProgress"
        anchors { fill: parent; leftMargin: bar.width }
        horizontalAlignment: Text.AlignRight
        size: 26
        bold: true
        color: Theme.secondary
    }
}
