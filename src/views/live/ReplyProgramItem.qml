import QtQuick
import Vantoro
import Vantoro.Controls

// A cell of the catch-up grid: the programme's title, its duration and its
// start and stop with the date.
Item {
    id: root

    property string title
    property string durationText
    property string startText
    property string stopText
    property bool selected: false

    signal hovered
    signal clicked

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: 10
        color: root.selected ? "transparent" : "#1AFFFFFF"
        border.width: 1
        border.color: root.selected ? "white" : "#1FFFFFFF"
        gradient: root.selected ? selectedFill : null
        Gradient {
            id: selectedFill
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#5032AEFB" }
            GradientStop { position: 1; color: "#503341F4" }
        }

        Column {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 6
            Marquee {
                visible: root.selected
                width: parent.width
                text: root.title
                font.family: AppFonts.family
                font.pixelSize: 18
            }
            Text {
                visible: !root.selected
                width: parent.width
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                text: root.title
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 18
            }
            Rectangle { width: parent.width; height: 1; color: "#4DFFFFFF" }
            Row {
                spacing: 5
                TintedIcon { width: 15; height: 15; name: "timer.png"; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    textFormat: Text.PlainText
                    text: root.durationText
                    color: "white"
                    font.family: AppFonts.family
                    font.pixelSize: 13
                }
            }
            Text {
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.startText
                color: "#4CAF50"
                font.family: AppFonts.family
                font.pixelSize: 15
            }
            Text {
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.stopText
                color: "#FFC107"
                font.family: AppFonts.family
                font.pixelSize: 15
            }
        }
    }
    // Hover selects only when the pointer moves: a cell that the keys
    // scroll under a resting pointer keeps the keyboard's selection.
    HoverArea {
        anchors.fill: parent
        onPointed: root.hovered()
        onClicked: root.clicked()
    }
}
