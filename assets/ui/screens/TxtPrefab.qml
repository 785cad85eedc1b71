// A row of the analytics check.
import QtQuick
import Kit

Label {
    width: parent ? parent.width : 0
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.WrapAnywhere
    size: Theme.smallestSize
}
