import QtQuick
import Kit

Dialog {
    Medallion {
        Icon { objectName: "ImgSyncing"; anchors.centerIn: parent; width: 80; sprite: "ic_refresh"; tint: Theme.blue }
    }
    Label { objectName: "TextDes"; width: parent.width; bottomPadding: 8 }
    StandardButton {
        objectName: "BtnBaseCancel"
        anchors.horizontalCenter: parent.horizontalCenter
        btnType: StandardButton.Blue
    }
}
