import QtQuick
import Kit

Popup {
    Column {
        anchors { centerIn: parent; verticalCenterOffset: -40 }
        spacing: 48

        Box {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: width
            radius: width / 2
            color: Theme.navy
            border { width: 8; color: Theme.gold }

            Label { objectName: "TextCountDown"; anchors.centerIn: parent; size: 104; bold: true; color: Theme.light }
        }
        Label { objectName: "TextDes"; width: 560; size: 36; color: Theme.light }
        StandardButton { objectName: "BtnContinue"; anchors.horizontalCenter: parent.horizontalCenter; icon: "ic_play" }
    }
}
