// A level's badge over a plate with the word "Level" and its number.
import QtQuick
import Kit

Picture {
    width: 320
    height: width
    oversample: 1.25

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -8 }
        width: lettering.width + 56
        height: 56
        radius: height / 2
        color: Theme.navy
        border { width: 3; color: Theme.gold }

        Row {
            id: lettering
            anchors.centerIn: parent
            spacing: 10

            Label { objectName: "TextWord"; height: 48; bold: true; color: Theme.light }
            Label { objectName: "TextNumber"; height: 48; size: 34; bold: true; color: Theme.gold }
        }
    }
}
