// A row of up to three awards.
import QtQuick

Item {
    width: row.width
    height: row.height

    Row { id: row; objectName: "ObjAwardItemBg"; spacing: 12 }
}
