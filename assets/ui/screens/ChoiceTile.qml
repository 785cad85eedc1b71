// The ground of one choice among several, lit while it is the chosen one.
import QtQuick
import Kit

Box {
    property bool checked: false

    radius: 20
    color: checked ? "#E9F6EC" : Theme.card
    border { width: checked ? 3 : 2; color: checked ? Theme.green : Theme.line }
}
