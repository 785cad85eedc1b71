// The panels that stand on a sheet, so that one covered by a later sheet can step back behind it.
pragma Singleton
import QtQuick

QtObject {
    property var shown: []  // panel roots, in no order

    function add(panel) { if (!shown.includes(panel)) shown = shown.concat([panel]) }
    function remove(panel) { shown = shown.filter(other => other !== panel) }
    function isCovered(panel) { return shown.some(other => other !== panel && other.z > panel.z) }
}
