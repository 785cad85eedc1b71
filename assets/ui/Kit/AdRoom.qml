// The room that a sheet leaves for an MRec. A Dialog whose `adRoom` it is lies so that the box covers this and nothing
// else, however many rows the sheet has.
import QtQuick

Item {
    objectName: "AdRoom"
    width: parent ? parent.width : Theme.mrec.width
    height: Theme.mrec.height
}
