// The stage of the wheel and the lucky card: "PanelTitle" with "TextTitle", and "BtnClose".
import QtQuick
import Kit

Popup {
    Item {
        objectName: "PanelTitle"
        y: 136
        width: parent.width
        height: 112

        Headline { objectName: "TextTitle"; anchors.centerIn: parent; size: 76; scale: Math.min(1, 680 / width) }
    }
    IconButton { objectName: "BtnClose"; x: parent.width - width - 24; y: 40; width: 88; icon: "ic_close" }
}
