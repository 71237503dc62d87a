import QtQuick
import Vantoro.Controls

// The spinner: eight white dots on a circle, 80 pixels across, fading in turn,
// one turn per 1200 milliseconds.
Item {
    id: root
    implicitWidth: 80
    implicitHeight: 80
    property real phase

    NumberAnimation on phase {
        from: 0
        to: 8
        duration: 1200
        loops: Animation.Infinite
        running: root.visible
    }

    Repeater {
        model: 8
        Rectangle {
            required property int index
            readonly property real angle: index / 8 * 2 * Math.PI - Math.PI / 2
            width: 14
            height: 14
            radius: 7
            color: "white"
            x: root.width / 2 + Math.cos(angle) * (root.width / 2 - 7) - 7
            y: root.height / 2 + Math.sin(angle) * (root.height / 2 - 7) - 7
            // The dot just reached is opaque; the ones behind it fade out.
            opacity: 0.15 + 0.85 * (1 - ((root.phase - index + 8) % 8) / 8)
        }
    }
}
