// The two toasts. ToastSystem shows one of them.
import QtQuick
import Kit

Item {
    component Toast: Box {
        property alias labelName: label.objectName
        property alias size: label.size

        anchors.centerIn: parent
        visible: false
        width: label.contentWidth + 72
        height: label.contentHeight + size * 1.2
        radius: Math.min(40, height / 2)
        color: Theme.navy  // opaque, so that its text reads as well over a picture as over paper
        border { width: 2; color: Qt.alpha(Theme.gold, 0.7) }

        Label { id: label; anchors.centerIn: parent; width: 580; color: Theme.light }
    }

    anchors.fill: parent

    Toast { objectName: "ImgToast"; labelName: "TextMessage" }
    Toast { objectName: "ImgToastHint"; labelName: "TextMessageHint"; size: 26; anchors.verticalCenterOffset: 300 }
}
