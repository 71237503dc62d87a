import QtQuick

// The keyboard focus ring drawn around a focused control.
Rectangle {
    property Item target: parent
    property real radius_: 8

    anchors.fill: target
    anchors.margins: -3
    radius: radius_ + 3
    color: "transparent"
    border.width: 2
    border.color: "#FFFFFF"
    visible: target && target.activeFocus
}
