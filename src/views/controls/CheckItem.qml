import QtQuick
import Vantoro.Controls
import Vantoro

// A full-width row: a label and a check mark; Enter or Space toggles through
// the owner's click handler.
FocusScope {
    id: root

    property string label
    property bool checked: false
    // A row of a clipped list draws its focus ring inside its own edge.
    property bool ringInside: false
    readonly property bool hovered: mouse.containsMouse

    signal clicked

    implicitHeight: 56
    implicitWidth: 400
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.4

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true;
            root.clicked();
        }
    }

    Rectangle {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        radius: 4
        color: root.hovered ? "#1AFFFFFF" : "transparent"

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.right: mark.left
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            font.family: AppFonts.family
            font.pixelSize: 15
            font.weight: Font.Bold
            color: "white"
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        TintedIcon {
            id: mark
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 25
            height: 25
            name: root.checked ? "check_on.png" : "check_off.png"
            color: "white"
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    FocusRing {
        target: root.ringInside ? row : root
        anchors.margins: root.ringInside ? 0 : -4
        targetRadius: 4
        shown: root.activeFocus
    }
}
