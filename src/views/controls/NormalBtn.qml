import QtQuick
import Vantoro.Controls
import Vantoro

// The common button: a rounded rectangle with an optional leading and trailing
// element and a one-line title; a blue gradient while hovered. Enter, Return
// and Space press it when it has the keyboard focus.
FocusScope {
    id: root

    property string title
    property Component leading
    property Component trailing
    property real iconPadding: 0
    property real btnWidth: 150
    property real btnHeight: 40
    property real radius: 8
    property color color: "#4DFFFFFF"
    property font font: AppFonts.textDarkTheme.bodyMedium
    readonly property bool hovered: mouse.containsMouse

    signal clicked

    implicitWidth: btnWidth + 10
    implicitHeight: btnHeight + 10
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.4

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true;
            root.clicked();
        }
    }

    Rectangle {
        id: box
        anchors.fill: parent
        radius: root.radius
        color: root.color

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: root.hovered
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#32AEFB" }
                GradientStop { position: 1; color: "#3341F4" }
            }
        }

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            x: root.title.length === 0 ? (parent.width - width) / 2 : 0

            Row {
                id: lead
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: root.leading ? root.iconPadding : 10
                rightPadding: root.leading ? root.iconPadding : 0
                Loader { sourceComponent: root.leading; anchors.verticalCenter: parent.verticalCenter }
            }
            Marquee {
                visible: root.title.length > 0
                width: visible ? Math.max(0, box.width - lead.width - trail.width) : 0
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                font.family: root.font.family
                font.pixelSize: root.font.pixelSize
                font.letterSpacing: root.font.letterSpacing
                font.weight: Font.Bold
            }
            Row {
                id: trail
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: root.trailing ? root.iconPadding : 10
                rightPadding: root.trailing ? root.iconPadding : 0
                Loader { sourceComponent: root.trailing; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    FocusRing { target: root; targetRadius: root.radius }
}
