import QtQuick
import Kit

Dialog {
    sheetWidth: 660

    Label {
        property bool isChoiceMissing: false

        objectName: "TextDes"
        width: parent.width
        bold: true
        color: isChoiceMissing ? Theme.red : Theme.text
    }
    Column {
        objectName: "ChkItems"
        width: parent.width

        CheckBox { objectName: "ObjFeedbackItem1"; width: parent.width }
        CheckBox { objectName: "ObjFeedbackItem2"; width: parent.width }
        CheckBox { objectName: "ObjFeedbackItem3"; width: parent.width }
        CheckBox { objectName: "ObjFeedbackItem4"; width: parent.width }
    }
    InputField { objectName: "InputFieldAnswer"; width: parent.width; height: 208; multiline: true }
    InputField {
        id: email
        objectName: "InputFieldEmail"
        width: parent.width
        rightInset: Theme.touchSize

        IconButton {
            objectName: "BtnCleanEmail"
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            visible: email.text !== ""
            icon: "ic_close"
            tint: Theme.secondary
        }
    }
    StandardButton {
        objectName: "BtnSubmit"
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "ic_mail"
        // What an input method is still composing belongs to the text.
        onPressedChanged: Qt.inputMethod.commit()
    }
}
