// How many backdrops are up, so that the play screen can clear away what would show through them.
pragma Singleton
import QtQuick

QtObject {
    property int shown: 0
}
