import QtQuick
import Vantoro.Controls

// The keyboard focus ring around a focused control: drawn only while the
// control holds the active focus, never for hover.
Rectangle {
    objectName: "focusRing"
    property Item target: parent
    property real targetRadius: 8
    // Controls whose ring sits around an inner part pass their own focus.
    property bool shown: target !== null && target.activeFocus

    anchors.fill: target
    anchors.margins: -4
    radius: targetRadius + 4
    color: "transparent"
    border.width: 3
    border.color: "#FFC83D"
    visible: shown
    z: 100
}
