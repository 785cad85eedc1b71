import QtQuick
import Kit

Dialog {
    sheetWidth: 660

    Column {
        width: parent.width
        spacing: 16
        bottomPadding: 8

        ChangeScoreModeItem { objectName: "StandardScoreModeItem" }
        ChangeScoreModeItem { objectName: "VegasScoreModeItem" }
        ChangeScoreModeItem { objectName: "VegasCumulativeScoreModeItem" }
    }
    StandardButton { objectName: "BtnDone"; anchors.horizontalCenter: parent.horizontalCenter }
}
