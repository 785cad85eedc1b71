import QtQuick
import Kit

Popup {
    opensSoon: true
    Confetti { anchors.centerIn: parent; width: 400; burst: 50; spread: 140; life: 1.5 }
    Ribbon {
        objectName: "TextTitle"
        anchors.centerIn: parent
        width: 620
        oversample: 1.2

        Radiance { z: -1; anchors.centerIn: crown; width: 520 }
        Picture {
            id: crown
            z: -1
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -32 }
            width: 200
            height: width
            sprite: "img_crown_big"
        }
    }
}
