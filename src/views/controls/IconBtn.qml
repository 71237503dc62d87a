import QtQuick
import QtQuick.Shapes
import Vantoro.Controls
import Vantoro

// A square icon button with a title under the icon; selected: a diagonal blue
// gradient, black icon. Reports mouse enter and leave through hover(bool).
FocusScope {
    id: root

    property string title
    property string icon
    property real iconSize: 40
    property font font: AppFonts.textDarkTheme.bodyMedium
    property bool selected: false
    property real innerPadding: 10

    signal hover(bool entered)
    signal clicked

    implicitWidth: frame.implicitWidth + 2 * margin
    implicitHeight: frame.implicitHeight + 2 * margin
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.4
    readonly property real margin: selected ? 0 : 5

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true;
            root.clicked();
        }
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.margins: root.margin
        implicitWidth: Math.max(column.implicitWidth, root.iconSize + 5) + 2 * root.innerPadding
        implicitHeight: column.implicitHeight + 2 * root.innerPadding
        radius: 8
        color: "transparent"

        // Diagonal: top left to bottom right, inside the rounded corners.
        Shape {
            anchors.fill: parent
            visible: root.selected
            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    x1: 0; y1: 0; x2: frame.width; y2: frame.height
                    GradientStop { position: 0; color: "#32AEFB" }
                    GradientStop { position: 1; color: "#3341F4" }
                }
                startX: frame.radius; startY: 0
                PathLine { x: frame.width - frame.radius; y: 0 }
                PathArc { x: frame.width; y: frame.radius; radiusX: frame.radius; radiusY: frame.radius }
                PathLine { x: frame.width; y: frame.height - frame.radius }
                PathArc { x: frame.width - frame.radius; y: frame.height; radiusX: frame.radius; radiusY: frame.radius }
                PathLine { x: frame.radius; y: frame.height }
                PathArc { x: 0; y: frame.height - frame.radius; radiusX: frame.radius; radiusY: frame.radius }
                PathLine { x: 0; y: frame.radius }
                PathArc { x: frame.radius; y: 0; radiusX: frame.radius; radiusY: frame.radius }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: "white"
            z: 1
        }

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 10

            TintedIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.icon
                color: root.selected ? "black" : "white"
                width: root.iconSize + (root.selected ? 5 : 0)
                height: width
                Behavior on width { NumberAnimation { duration: 100 } }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, frame.width - 2 * root.innerPadding)
                text: root.title
                textFormat: Text.PlainText
                font: root.font
                color: "white"
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
                visible: text.length > 0
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.hover(true)
        onExited: root.hover(false)
        onClicked: root.clicked()
    }

    FocusRing { target: root }
}
