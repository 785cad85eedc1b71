// A title from the server, legible on any picture and cut short when it is too long.
import QtQuick
import Kit

Label {
    horizontalAlignment: Text.AlignLeft
    bold: true
    color: Theme.light
    style: Text.Raised
    styleColor: Theme.navy
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
