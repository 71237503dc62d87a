import QtQuick
import Vantoro.Controls

// One line of text that scrolls endlessly (50 pixels per second) when it does
// not fit, and sits centred when it does. The text is shown as typed.
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    readonly property bool overflowing: label.implicitWidth > width

    implicitHeight: label.implicitHeight
    clip: true

    Text {
        id: label
        textFormat: Text.PlainText
        color: "white"
        x: root.overflowing ? 0 : (root.width - implicitWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 1

        NumberAnimation on x {
            running: root.overflowing && root.visible
            loops: Animation.Infinite
            from: root.width
            to: -label.implicitWidth
            duration: Math.max(1, (root.width + label.implicitWidth) / 50 * 1000)
            onRunningChanged: if (!running) label.x = Qt.binding(() => root.overflowing ? 0 : (root.width - label.implicitWidth) / 2)
        }
    }
}
