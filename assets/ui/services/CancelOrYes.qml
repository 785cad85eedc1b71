// The two answers to a question, "BtnCancel" and "BtnYes".
import QtQuick
import Kit

Row {
    id: row

    property color yesColor: Theme.green

    width: parent.width
    spacing: 24

    StandardButton { objectName: "BtnCancel"; width: (row.width - row.spacing) / 2; btnType: StandardButton.Blue }
    StandardButton {
        objectName: "BtnYes"
        width: (row.width - row.spacing) / 2
        btnType: StandardButton.Custom
        customColor: row.yesColor
    }
}
