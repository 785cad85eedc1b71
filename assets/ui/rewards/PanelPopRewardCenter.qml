import QtQuick
import Kit

Dialog {
    standsInForPause: true
    sheetWidth: 660
    spacing: 16

    Grid { objectName: "NormalHolder"; columns: 3; spacing: 16 }
    Column { objectName: "SpecialHolder" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        Icon { anchors.verticalCenter: parent.verticalCenter; width: 32; sprite: "ic_clock"; tint: Theme.secondary }
        Label { objectName: "TextNextRewardDes"; height: 56; size: 26; color: Theme.secondary }
        Label { objectName: "TextCurTime"; width: 140; height: 56; horizontalAlignment: Text.AlignLeft; size: 28; bold: true }
    }
    StandardButton { objectName: "BtnClaim"; anchors.horizontalCenter: parent.horizontalCenter }
}
