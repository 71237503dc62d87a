import QtQuick
import Vantoro
import Vantoro.Controls

// PlayerEpisodItem: one episode of the episode list: its picture (cover fit)
// in a 2-pixel frame, white under the mouse, blue when it is the focused
// entry, dim otherwise, and its title below on one line (scrolling without
// end while the mouse is over it) after its "S01E02" label. The episode
// now playing carries a play mark on its picture. Width to picture height is 1.2.
Item {
    id: root

    property string title
    property string label
    property bool playing: false
    property string icon
    property bool focused: false
    readonly property bool hovered: mouse.containsMouse

    signal clicked

    Rectangle {
        id: frame
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: width / 1.2
        color: "#202020"
        border.width: 2
        border.color: root.hovered ? "white" : root.focused ? "#3341F4" : "#3DFFFFFF"
        Image {
            anchors.fill: parent
            anchors.margins: 2
            source: root.icon
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            clip: true
        }
        Rectangle {
            objectName: "playingMark"
            visible: root.playing
            anchors { left: parent.left; top: parent.top; margins: 8 }
            width: 28
            height: 28
            radius: 14
            color: "#3341F4"
            Text {
                anchors.centerIn: parent
                text: "\u25B6"
                color: "white"
                font.pixelSize: 14
            }
        }
    }
    Text {
        visible: !root.hovered
        anchors { left: parent.left; right: parent.right; top: frame.bottom; topMargin: 4 }
        text: root.label + "  " + root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: "white"
        font.pixelSize: 16
    }
    Marquee {
        visible: root.hovered
        anchors { left: parent.left; right: parent.right; top: frame.bottom; topMargin: 4 }
        text: root.label + "  " + root.title
        color: "white"
        font.pixelSize: 16
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
