// A row of the analytics check.
import QtQuick
import Kit

Verdict {
    width: parent ? parent.width : 0
    leftPadding: 8
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.WrapAnywhere
    size: Theme.smallestSize
}
