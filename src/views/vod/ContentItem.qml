import QtQuick
import Qt5Compat.GraphicalEffects
import Vantoro
import Vantoro.Controls
import Vantoro.Vod

// One poster of the browser's grid: the cover, the title bar, the resume bar
// (films), the favourite and rating badges and the selection frame.
Item {
    id: root

    required property int index
    required property string id
    required property string title
    required property string poster
    required property string rating
    required property bool liked
    required property real progress
    property bool isMovie: true
    property bool isSelected: false
    property bool large: false
    // The rounded shape the cover is cut to, a texture every cell shares
    // (a ShaderEffectSource); without one the cell makes its own.
    property Item roundMask: null

    signal hovered
    signal tapped

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.margins: 5
        radius: root.large ? 10 : 6
        color: "transparent"
        border.width: 4
        border.color: root.isSelected ? "white" : "transparent"

        Item {
            id: body
            objectName: "posterBody"
            anchors.fill: parent
            anchors.margins: root.isSelected ? 4 : 3
            // Rounded as the frame is: the cover, the title bar and the
            // badges are drawn through a mask with the frame's corners.
            readonly property real radius: Math.max(0, frame.radius - anchors.margins / 2)
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: root.roundMask ? root.roundMask : ownMask
                Rectangle {
                    id: ownMask
                    visible: false
                    width: body.width
                    height: body.height
                    radius: body.radius
                }
            }

            DefaultImageWidget {
                anchors.fill: parent
                visible: cover.status !== Image.Ready
                error: cover.status === Image.Error || root.poster.length === 0
                fit: "contain"
            }
            Image {
                id: cover
                objectName: "posterImage"
                anchors.fill: parent
                source: root.poster
                asynchronous: true
                // Decoded at the drawn size: the pixmap cache holds small pictures only.
                sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: root.large ? 80 : 50
                color: root.isSelected ? "#F2101010" : "#B3FFFFFF"
                Marquee {
                    anchors.fill: parent
                    anchors.margins: 6
                    visible: root.isSelected
                    text: root.title
                    color: "white"
                    font.family: AppFonts.family
                    font.pixelSize: 18
                    font.weight: Font.Bold
                }
                Text {
                    anchors.fill: parent
                    anchors.margins: 6
                    visible: !root.isSelected
                    text: root.title
                    textFormat: Text.PlainText
                    color: "black"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    font.family: AppFonts.family
                    font.pixelSize: 16
                }
                // Films: the share already played, in whole tenths.
                Row {
                    visible: root.isMovie && root.progress > 0
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 5
                    Rectangle {
                        objectName: "progressBar"
                        height: 5
                        width: parent.width * Math.floor(root.progress * 10) / 10
                        color: "#5BBEFB"
                    }
                }
            }
            LikedWatchedWidget {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                favourite: root.liked
                rating: root.rating
                showRating: root.rating.length > 0
                large: root.large
            }
        }
    }
    HoverArea {
        anchors.fill: parent
        onPointed: root.hovered()
        onClicked: root.tapped()
    }
}
