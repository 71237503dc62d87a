import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Vod

// The upper part of the film and series pages: the back button and the
// section's name, the poster, the title with the favourite mark, the facts,
// the plot, the genre and the three buttons.
Column {
    id: root

    property var controller
    property string sectionText
    property string playText
    property bool codecChip: false
    // The buttons take the keyboard focus (Play first; Left and Right move
    // along them, Down goes to `below`). The film page keeps its own key table.
    property bool buttonsTakeFocus: false
    property Item below: null
    readonly property Item firstButton: playButton

    signal back

    spacing: 20

    Row {
        spacing: 20
        BackBtn { onClicked: root.back() }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.sectionText
            color: "#99FFFFFF"
            font.family: AppFonts.family
            font.pixelSize: 38
        }
    }
    Row {
        spacing: 30
        Rectangle {
            width: 250
            height: 350
            radius: 8
            color: "transparent"
            clip: true
            Image {
                id: poster
                objectName: "detailPoster"
                anchors.fill: parent
                source: root.controller.cover
                asynchronous: true
                sourceSize: Qt.size(250, 350)
                fillMode: Image.PreserveAspectCrop
            }
            ContentDefaultImage {
                anchors.fill: parent
                visible: poster.status !== Image.Ready
                padding: 20
                imageName: poster.status === Image.Error ? "err_image.png" : ""
            }
        }
        Column {
            width: root.width - 280
            spacing: 14
            Row {
                spacing: 12
                width: parent.width
                Text {
                    objectName: "detailTitle"
                    width: Math.min(implicitWidth, parent.width - 60)
                    text: root.controller.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: "white"
                    font.family: AppFonts.family
                    font.pixelSize: 40
                }
                TintedIcon {
                    visible: root.controller.liked
                    anchors.verticalCenter: parent.verticalCenter
                    name: "favorite.svg"
                    color: "white"
                    width: 35
                    height: 35
                }
            }
            DetailFacts { anchors.left: parent.left; controller: root.controller; codecChip: root.codecChip }
            Text {
                objectName: "detailDescription"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: root.controller.description
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 6
                elide: Text.ElideRight
                color: "#80FFFFFF"
                font.family: AppFonts.family
                font.pixelSize: 18
            }
            Row {
                anchors.left: parent.left
                visible: root.controller.genre.length > 0
                spacing: 8
                TintedIcon { name: "detail_icon.png"; color: "white"; width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: root.controller.genre
                    textFormat: Text.PlainText
                    color: "#80FFFFFF"
                    font.family: AppFonts.family
                    font.pixelSize: 18
                }
            }
            Item { width: 1; height: 16 }
            Row {
                anchors.left: parent.left
                spacing: 16
                component PageButton: NormalBtn {
                    btnWidth: 180
                    btnHeight: 45
                    radius: 40
                    color: "#4DFFFFFF"
                    activeFocusOnTab: root.buttonsTakeFocus
                    iconPadding: 10
                    KeyNavigation.down: root.below
                }
                PageButton {
                    id: playButton
                    objectName: "playButton"
                    focus: root.buttonsTakeFocus
                    KeyNavigation.right: trailerButton
                    title: root.playText
                    leading: Component { TintedIcon { name: "play_icon.png"; color: "white"; width: 22; height: 22 } }
                    onClicked: root.controller.play()
                }
                PageButton {
                    id: trailerButton
                    objectName: "trailerButton"
                    KeyNavigation.left: playButton
                    KeyNavigation.right: favoriteButton
                    visible: root.controller.trailerId.length > 0
                    title: AppLocalizations.texts.trailer
                    leading: Component { TintedIcon { name: "play_icon.png"; color: "white"; width: 22; height: 22 } }
                    onClicked: root.controller.openTrailer()
                }
                PageButton {
                    id: favoriteButton
                    objectName: "favoriteButton"
                    KeyNavigation.left: trailerButton
                    title: root.controller.liked ? AppLocalizations.texts.remove_favorites : AppLocalizations.texts.favorite
                    leading: Component { TintedIcon { name: "favorite.svg"; color: "white"; width: 22; height: 22 } }
                    onClicked: root.controller.toggleLike()
                }
            }
        }
    }
}
