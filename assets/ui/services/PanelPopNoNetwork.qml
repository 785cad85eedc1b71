import QtQuick
import Kit

Dialog {
    Medallion { icon: "ic_warning"; accent: Theme.red }
    Label { objectName: "TextDes"; width: parent.width; bottomPadding: 8 }
    StandardButton { objectName: "BtnOk"; anchors.horizontalCenter: parent.horizontalCenter }
}
