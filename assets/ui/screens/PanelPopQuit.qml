import QtQuick
import Kit

Dialog {
    Medallion { icon: "ic_exit" }
    Label { objectName: "TextQuitinfo"; width: parent.width; bottomPadding: 8 }
    // Shown while the disk refuses what the game has to save.
    Label {
        objectName: "TextUnsaved"; visible: false; width: parent.width; bottomPadding: 8
        size: Theme.captionSize; color: Theme.red
    }
    StandardButton { objectName: "BtnYes"; anchors.horizontalCenter: parent.horizontalCenter }
}
