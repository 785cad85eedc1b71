import QtQuick
import Kit

Dialog {
    padding: 24

    ScrollView { objectName: "BoardsScroll"; width: parent.width; height: Math.min(contentHeight, 792) }
}
