// A figure of one draw mode.
import QtQuick
import Kit

ListRow {
    height: 80
    interactable: false

    Label { objectName: "TextItemFiled"; size: 32; bold: true }
}
