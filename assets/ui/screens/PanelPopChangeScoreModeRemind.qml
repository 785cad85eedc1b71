import QtQuick
import Kit

Dialog {
    Medallion { icon: "ic_score" }
    Label { objectName: "TxtDes"; width: parent.width }
    Label { objectName: "TxtTips"; width: parent.width; size: Theme.captionSize; color: Theme.secondary; bottomPadding: 8 }
    StandardButton { objectName: "BtnOK"; anchors.horizontalCenter: parent.horizontalCenter }
}
