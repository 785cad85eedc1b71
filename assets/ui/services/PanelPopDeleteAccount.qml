import QtQuick
import Kit

Dialog {
    Medallion { icon: "ic_trash"; accent: Theme.red }
    Label { objectName: "TextDeleteAlarm"; width: parent.width; size: 34; bold: true; color: Theme.red }
    Label { objectName: "TextDeleteDes"; width: parent.width; bottomPadding: 8 }
    CancelOrYes { yesColor: Theme.red }
}
