import QtQuick
import Kit

Dialog {
    Medallion { icon: "ic_exit" }
    Label { objectName: "TextQuitinfo"; width: parent.width; bottomPadding: 8 }
    StandardButton { objectName: "BtnYes"; anchors.horizontalCenter: parent.horizontalCenter }
}
