import QtQuick
import Kit

Dialog {
    Medallion { icon: "ic_cards" }
    Label { objectName: "TextDes"; width: parent.width; bottomPadding: 8 }
    Row {
        spacing: 16

        StandardButton { objectName: "BtnNewGame"; width: 280; btnType: StandardButton.Blue }
        StandardButton { objectName: "BtnOK"; width: 280 }
    }
}
