import QtQuick
import Kit

Dialog {
    padding: 24

    ScrollView { objectName: "List"; width: parent.width; height: Math.min(contentHeight, 780) }
}
