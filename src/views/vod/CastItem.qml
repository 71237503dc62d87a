import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Vod

// One cast member of the film page: the picture and the name below it.
Item {
    id: root

    required property int index
    required property string name
    required property string icon
    property bool isSelected: false
    property bool large: false

    signal hovered
    signal tapped

    width: height * 0.6 + 10

    Rectangle {
        id: picture
        x: 5
        width: parent.width - 10
        height: (parent.height - 10) * 10 / 11 - 10
        radius: 8
        color: "#3A3A3A"
        border.width: 2
        border.color: root.isSelected ? "white" : "transparent"
        clip: true
        Image {
            id: photo
            anchors.fill: parent
            anchors.margins: 2
            source: root.icon
            asynchronous: true
            sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
            fillMode: Image.PreserveAspectCrop
        }
        TintedIcon {
            visible: photo.status !== Image.Ready
            anchors.centerIn: parent
            width: Math.min(100, parent.width - 10)
            height: width
            name: "default_user.png"
            color: "#32AEFB"
        }
    }
    Text {
        anchors.top: picture.bottom
        anchors.topMargin: 10
        x: 5
        width: parent.width - 10
        text: root.name
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: "white"
        font.family: AppFonts.family
        font.pixelSize: root.large ? 15 : 13
    }
    HoverArea {
        anchors.fill: parent
        onPointed: root.hovered()
        onClicked: root.tapped()
    }
}
