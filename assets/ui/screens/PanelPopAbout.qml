import QtQuick
import Kit

Dialog {
    component Link: LinkButton { width: parent.width; height: 80; size: 40 }

    sheetWidth: 680

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: width; sprite: "img_app_icon" }
    Label { objectName: "TextDes"; width: parent.width; size: 44; bold: true }
    Column {
        width: parent.width

        Link { objectName: "TextTerms" }
        Link { objectName: "TextPrivacyPolicy" }
        Link { objectName: "TxtPrivacySetting" }
    }
    StandardButton {
        objectName: "TxtUpgrade"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 520
        btnType: StandardButton.Blue
        icon: "ic_download"
    }
}
