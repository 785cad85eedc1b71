import QtQuick
import Kit

Dialog {
    closable: false

    Medallion { icon: "ic_shield" }
    Label { objectName: "TextDes"; width: parent.width }
    Column {
        width: parent.width

        LinkButton { objectName: "TextTerms"; width: parent.width }
        LinkButton { objectName: "TextPrivacyPolicy"; width: parent.width }
    }
    StandardButton { objectName: "BtnBase"; anchors.horizontalCenter: parent.horizontalCenter }
}
