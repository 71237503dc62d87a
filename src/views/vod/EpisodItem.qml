import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Vod

// One episode card: the still (the series poster while it loads), the
// resume bar, the label, the length, the title and the overview.
Item {
    id: root

    required property int index
    required property string title
    required property string icon
    required property string duration
    required property string overview
    required property real progress
    property string cover
    required property string label
    property bool isSelected: false
    // The card holds the keyboard focus (the grid's current card).
    property bool focused: false

    signal tapped

    Rectangle {
        id: still
        width: parent.width
        height: parent.width / 1.2 * 0.62
        radius: 8
        color: "#3A3A3A"
        border.width: 2
        border.color: root.isSelected || mouse.containsMouse ? "white" : "#3DFFFFFF"
        clip: true
        Image {
            id: fallback
            anchors.fill: parent
            anchors.margins: 2
            visible: picture.status !== Image.Ready
            source: root.cover
            asynchronous: true
            sourceSize.width: 250
            fillMode: Image.PreserveAspectCrop
        }
        DefaultImageWidget {
            anchors.fill: parent
            anchors.margins: 2
            visible: picture.status !== Image.Ready && fallback.status !== Image.Ready
            placeholderImage: "live_def_image.png"
            errorImage: "live_error.png"
            error: fallback.status === Image.Error
            fit: "contain"
        }
        Image {
            id: picture
            anchors.fill: parent
            anchors.margins: 2
            source: root.icon
            asynchronous: true
            sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle {
            objectName: "episodeProgress"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 2
            height: 5
            width: Math.min(parent.width - 4, root.progress * 250)
            color: "red"
        }
    }
    Column {
        anchors.top: still.bottom
        anchors.topMargin: 8
        width: parent.width
        spacing: 4
        Row {
            spacing: 6
            Rectangle {
                width: labelText.implicitWidth + 16
                height: labelText.implicitHeight + 6
                radius: 20
                color: "#1AFFFFFF"
                Text { id: labelText; anchors.centerIn: parent; text: root.label; color: "white"; font.family: AppFonts.family; font.pixelSize: 14 }
            }
            Text { text: "."; color: "white"; font.family: AppFonts.family; font.pixelSize: 14 }
            Text {
                objectName: "episodeLength"
                text: VodInfo.episodeMinutes(root.duration)
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 14
            }
        }
        Text {
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: "white"
            font.family: AppFonts.family
            font.pixelSize: 16
        }
        Text {
            width: parent.width
            text: root.overview
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: 2
            color: "#99FFFFFF"
            font.family: AppFonts.family
            font.pixelSize: 13
        }
    }
    // Inside the still's edge: the grid clips what lies outside its cells.
    FocusRing {
        objectName: "episodeFocus"
        target: still
        anchors.margins: 0
        targetRadius: 4
        shown: root.focused
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
