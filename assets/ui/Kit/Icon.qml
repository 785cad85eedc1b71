// A member of the icon family, such as "ic_undo".
import QtQuick

Picture {
    width: 48
    height: width
    tint: Theme.text
}
