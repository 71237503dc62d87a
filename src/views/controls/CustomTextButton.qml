import QtQuick
import Vantoro.Controls

// A flat, fully rounded button around any content; blue while hovered.
FocusScope {
    id: root

    default property alias content: holder.data
    property real minimumWidth: 60
    property real minimumHeight: 60
    property real padding: 0
    property real radius: 50
    readonly property bool hovered: mouse.containsMouse

    signal clicked

    implicitWidth: Math.max(minimumWidth, holder.childrenRect.width + 2 * padding)
    implicitHeight: Math.max(minimumHeight, holder.childrenRect.height + 2 * padding)
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.4

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true;
            root.clicked();
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Math.min(root.radius, height / 2, width / 2)
        color: root.hovered ? "#32AEFB" : "transparent"
    }
    Item {
        id: holder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
    FocusRing { target: root; targetRadius: Math.min(root.radius, root.height / 2) }
}
