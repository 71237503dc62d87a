import QtQuick
import Vantoro.Controls

// One line of text that sits centred when it fits. When it does not, it
// starts at the leading edge, rests there a moment so that it can be read,
// then scrolls out (50 pixels per second), comes back in from the far edge
// and rests again. The text is shown as typed.
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    readonly property bool overflowing: label.implicitWidth > width
    // How long the start of the text rests before it scrolls.
    property int pause: 1500
    readonly property real speed: 50 // pixels per second

    implicitHeight: label.implicitHeight
    clip: true

    Text {
        id: label
        objectName: "marqueeText"
        textFormat: Text.PlainText
        color: "white"
        x: root.overflowing ? 0 : (root.width - implicitWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 1

        SequentialAnimation on x {
            running: root.overflowing && root.visible
            loops: Animation.Infinite
            PropertyAction { value: 0 }
            PauseAnimation { duration: root.pause }
            NumberAnimation {
                from: 0
                to: -label.implicitWidth
                duration: Math.max(1, label.implicitWidth / root.speed * 1000)
            }
            NumberAnimation {
                from: root.width
                to: 0
                duration: Math.max(1, root.width / root.speed * 1000)
            }
            onRunningChanged: if (!running) label.x = Qt.binding(() => root.overflowing ? 0 : (root.width - label.implicitWidth) / 2)
        }
    }
}
