// A bare picture, for code that builds them by the template's name.
import QtQuick

Picture {}
