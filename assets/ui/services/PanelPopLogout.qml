import QtQuick
import Kit

Dialog {
    Medallion { icon: "ic_exit" }
    Label { objectName: "TextInfo"; width: parent.width; bottomPadding: 8 }
    CancelOrYes {}
}
