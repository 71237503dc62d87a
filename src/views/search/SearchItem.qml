import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Search

// A search result cell: a film or series poster, or a channel logo, with the
// title below; a white border when selected.
Item {
    id: cell

    property string title
    property string icon
    property bool liked: false
    property bool channel: false
    property bool selected: false
    property bool large: false

    signal hovered
    signal clicked

    Item {
        id: box
        anchors.fill: parent
        anchors.margins: 5

        Rectangle {
            id: picture
            width: parent.width
            height: parent.height - 100 + 10
            radius: cell.large ? 6 : 4
            color: cell.channel ? "transparent" : "#73000000"
            clip: true
            Image {
                id: image
                anchors.fill: parent
                anchors.leftMargin: cell.channel ? 20 : 0
                anchors.rightMargin: cell.channel ? 20 : 0
                anchors.topMargin: cell.channel ? 10 : 0
                anchors.bottomMargin: cell.channel ? 10 : 0
                source: cell.icon
                asynchronous: true
                fillMode: cell.channel ? Image.PreserveAspectFit : Image.PreserveAspectCrop
                sourceSize.width: width
                sourceSize.height: height
            }
            DefaultImageWidget {
                anchors.fill: parent
                visible: image.status !== Image.Ready
                error: image.status === Image.Error || cell.icon.length === 0
                color: cell.channel ? "transparent" : "#73000000"
                placeholderImage: cell.channel ? "live_def_image.png" : "def_image.png"
                errorImage: cell.channel ? "live_error.png" : "err_image.png"
                errorFit: cell.channel ? "contain" : "fill"
            }
            LikedWatchedWidget {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                visible: cell.channel
                favourite: cell.liked
            }
        }
        Rectangle {
            anchors.fill: picture
            radius: picture.radius
            color: "transparent"
            border.width: 2
            border.color: cell.selected ? "white" : "transparent"
        }
        Marquee {
            anchors.top: picture.bottom
            anchors.topMargin: 8
            width: parent.width
            height: 26
            visible: cell.selected
            text: cell.title
            font.family: AppFonts.family
            font.pixelSize: 17
            font.bold: true
            color: "white"
        }
        Text {
            anchors.top: picture.bottom
            anchors.topMargin: 8
            width: parent.width
            visible: !cell.selected
            text: cell.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: AppFonts.family
            font.pixelSize: 17
            font.bold: true
            color: "white"
        }
    }
    // Hover selects only when the pointer moves: a cell that the keys
    // scroll under a resting pointer keeps the keyboard's selection.
    HoverArea {
        anchors.fill: parent
        onPointed: cell.hovered()
        onClicked: cell.clicked()
    }
}
