import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Vod

// One film of the filmography row: the poster with the title along its bottom.
Item {
    id: root

    required property int index
    required property string title
    required property string icon
    property bool isSelected: false
    property bool large: false
    property real posterWidth: large ? 200 : 150
    property real posterHeight: large ? 280 : 210

    signal hovered
    signal tapped

    width: posterWidth + 10 + 2 * (large ? 10 : 7)
    height: posterHeight + 20

    Rectangle {
        x: root.large ? 10 : 7
        y: 5
        width: root.posterWidth + 10
        height: root.posterHeight + 10
        color: "transparent"
        border.width: 2
        border.color: root.isSelected ? "white" : "#42000000"
        Item {
            anchors.fill: parent
            anchors.margins: root.isSelected ? 2 : 7
            clip: true
            DefaultImageWidget {
                anchors.fill: parent
                visible: poster.status !== Image.Ready
                error: poster.status === Image.Error || root.icon.length === 0
                fit: "contain"
            }
            Image {
                id: poster
                anchors.fill: parent
                source: root.icon
                asynchronous: true
                sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: root.large ? 50 : 45
                color: "#73000000"
                Text {
                    anchors.fill: parent
                    anchors.margins: 4
                    text: root.title
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "white"
                    font.family: AppFonts.family
                    font.pixelSize: root.large ? 15 : 13
                }
            }
        }
    }
    HoverArea {
        anchors.fill: parent
        onPointed: root.hovered()
        onClicked: root.tapped()
    }
}
