import QtQuick
import Kit

Dialog {
    id: dialog

    property bool isReset: false

    Medallion { icon: dialog.isReset ? "ic_trash" : "ic_cards_three"; accent: dialog.isReset ? Theme.red : Theme.blue }
    Label { objectName: "TextDes"; width: parent.width; bottomPadding: 8 }
    // Whichever button says yes stands on the right.
    Row {
        spacing: 24
        layoutDirection: dialog.isReset ? Qt.RightToLeft : Qt.LeftToRight

        StandardButton {
            objectName: "BtnSure"
            width: (dialog.contentWidth - 24) / 2
            btnType: dialog.isReset ? StandardButton.Custom : StandardButton.Blue
            customColor: Theme.red
        }
        StandardButton {
            objectName: "BtnNo"
            width: (dialog.contentWidth - 24) / 2
            btnType: dialog.isReset ? StandardButton.Blue : StandardButton.Green
        }
    }
}
