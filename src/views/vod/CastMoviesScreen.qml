import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Vod

// The films of one cast member: the selected film's poster, title, date,
// rating and overview with Find Movie and Trailer, above the row of posters.
BackgroundWidget {
    id: root
    objectName: "castMoviesScreen"

    property string castId
    property string castName
    readonly property alias controller: controller
    readonly property bool large: VodInfo.isLargeWindow(width, height)

    focus: true

    CastMoviesController {
        id: controller
        castId: root.castId
        castName: root.castName
        onBackRequested: Navigation.pop()
        onMessage: text => PopupService.showToast(text, 300, 50)
        onSelectionChanged: if (selectedFilmIndex >= 0) filmList.positionViewAtIndex(selectedFilmIndex, ListView.Contain)
        // The search page goes over this screen, which stays to be returned to.
        onFindRequested: title => Navigation.open(Navigation.SearchPage, { initialText: title },
                                                  () => controller.pageClosed())
    }

    Component.onDestruction: controller.leave()

    FocusScope {
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

        Image {
            objectName: "backdrop"
            anchors.fill: parent
            visible: controller.selectedFilmIndex >= 0
            source: controller.filmPoster
            asynchronous: true
            sourceSize: Qt.size(1280, 720)
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle { anchors.fill: parent; color: "#DE000000" }

        Row {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 20
            spacing: 20
            BackBtn { onClicked: Navigation.pop() }
            Text {
                objectName: "castName"
                anchors.verticalCenter: parent.verticalCenter
                text: controller.castName
                textFormat: Text.PlainText
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 32
            }
        }
        LoadingWidget {
            anchors.centerIn: parent
            visible: controller.loading
        }
        Row {
            visible: !controller.loading && controller.selectedFilmIndex >= 0
            anchors.left: parent.left
            anchors.leftMargin: 80
            anchors.right: parent.right
            anchors.rightMargin: 40
            anchors.top: parent.top
            anchors.topMargin: 110
            spacing: 50
            Rectangle {
                width: root.large ? 270 : 200
                height: root.large ? 400 : 300
                color: "grey"
                clip: true
                Image {
                    id: filmPoster
                    anchors.fill: parent
                    source: controller.filmPoster
                    asynchronous: true
                    sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
                    fillMode: Image.PreserveAspectCrop
                }
                ContentDefaultImage { anchors.fill: parent; visible: filmPoster.status !== Image.Ready }
            }
            Item {
                width: parent.width - (root.large ? 320 : 250)
                height: root.large ? 400 : 300
                Column {
                    width: parent.width
                    spacing: 14
                    Text {
                        objectName: "filmTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: controller.filmTitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "white"
                        font.family: AppFonts.family
                        font.pixelSize: 36
                    }
                    Row {
                        anchors.left: parent.left
                        spacing: 12
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: controller.filmReleaseDate
                            textFormat: Text.PlainText
                            color: "white"
                            font.family: AppFonts.family
                            font.pixelSize: 18
                        }
                        Rectangle {
                            visible: controller.filmVote.length > 0
                            width: vote.implicitWidth + 14
                            height: vote.implicitHeight + 6
                            radius: 5
                            color: "#1AFFFFFF"
                            Text { id: vote; anchors.centerIn: parent; text: controller.filmVote; color: "white"; font.family: AppFonts.family; font.pixelSize: 15 }
                        }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: controller.filmOverview
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 4
                        elide: Text.ElideRight
                        color: "#B3FFFFFF"
                        font.family: AppFonts.family
                        font.pixelSize: 18
                    }
                }
                Row {
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    spacing: 16
                    NormalBtn {
                        objectName: "findMovieButton"
                        btnWidth: 200
                        btnHeight: 45
                        radius: 4
                        activeFocusOnTab: false
                        iconPadding: 10
                        title: AppLocalizations.texts.find_movie
                        leading: Component { TintedIcon { name: "menu_search.png"; color: "white"; width: 22; height: 22 } }
                        onClicked: controller.findMovie()
                    }
                    NormalBtn {
                        objectName: "castTrailerButton"
                        visible: controller.filmKey.length > 0
                        btnWidth: 200
                        btnHeight: 40
                        radius: 40
                        activeFocusOnTab: false
                        iconPadding: 10
                        title: AppLocalizations.texts.trailer
                        leading: Component { TintedIcon { name: "play_icon.png"; color: "white"; width: 22; height: 22 } }
                        onClicked: controller.openTrailer()
                    }
                }
            }
        }
        ListView {
            id: filmList
            objectName: "filmList"
            visible: count > 0
            anchors.left: parent.left
            anchors.leftMargin: 40
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            height: root.large ? 300 : 230
            orientation: ListView.Horizontal
            model: controller.films
            clip: true
            reuseItems: true
            delegate: CastMovieItem {
                large: root.large
                isSelected: index === controller.selectedFilmIndex
                onHovered: controller.selectMovie(index)
                onTapped: controller.filmClicked(index)
            }
        }
    }
}
