import QtQuick
import Kit

Dialog {
    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 168; height: width; sprite: "img_app_icon" }
    Label { objectName: "TextDes"; width: parent.width; maximumLineCount: 4; elide: Text.ElideRight; bottomPadding: 8 }
    StandardButton {
        objectName: "BtnUpdate"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 400
        icon: "ic_download"
    }
}
