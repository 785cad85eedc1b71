// A text field of one line or, with `multiline`, of several.
import QtQuick

Box {
    id: field

    property alias text: input.text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property bool multiline: false
    property int rightInset: 20  // more leaves room for a button inside the field

    signal edited
    signal editingFinished

    height: 80
    radius: 16
    color: Theme.card
    border { width: 2; color: input.activeFocus ? Theme.blue : Theme.line }

    Label {
        id: hint
        anchors { fill: parent; margins: 8; leftMargin: 20; rightMargin: 20; topMargin: input.topPadding || 8 }
        visible: input.text === "" && input.preeditText === ""
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: input.verticalAlignment
        size: 26
        color: Theme.secondary
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 20; rightMargin: field.rightInset; topMargin: 2; bottomMargin: 2 }
        topPadding: field.multiline ? 16 : 0
        clip: true
        color: Theme.text
        selectionColor: Theme.blue
        selectByMouse: true
        font { family: Theme.fontFamily; pixelSize: 28 }
        maximumLength: 4000
        wrapMode: field.multiline ? TextInput.Wrap : TextInput.NoWrap
        verticalAlignment: field.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        onTextEdited: field.edited()
        onEditingFinished: field.editingFinished()
    }
}
