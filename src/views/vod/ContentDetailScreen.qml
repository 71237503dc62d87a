import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Vod

// The film page: backdrop, poster, facts, plot, genre, Watch Now, Trailer,
// Favourite and the cast row. Keys go to ContentDetailController.
BackgroundWidget {
    id: root
    objectName: "contentDetailScreen"

    property int contentType: Enums.ContentsType.movie
    property string contentId
    readonly property alias controller: controller
    readonly property bool large: width > 1400 && height > 800

    focus: true

    ContentDetailController {
        id: controller
        contentType: root.contentType
        contentId: root.contentId
        onBackRequested: Navigation.pop()
        onMessage: text => PopupService.showToast(text, 300, 50)
        // The player and the filmography go over this page; when they
        // close, keys work here again.
        onPlayRequested: Navigation.open(Navigation.MediaPlayer,
                                         { contentType: Enums.ContentsType.movie, itemId: controller.contentId },
                                         () => controller.pageClosed())
        onOpenCast: (id, name, icon) => Navigation.open(Navigation.Filmography, { castId: id, castName: name },
                                                        () => controller.pageClosed())
        onScrollCastTo: index => castList.positionViewAtIndex(index, ListView.Contain)
    }

    Component.onDestruction: controller.leave()

    FocusScope {
        id: page
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

        Image {
            objectName: "backdrop"
            anchors.fill: parent
            visible: controller.backdrop.length > 0
            source: controller.backdrop
            asynchronous: true
            sourceSize: Qt.size(1280, 720)
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle { anchors.fill: parent; color: "#DE000000" }

        Flickable {
            anchors.fill: parent
            anchors.margins: 30
            contentHeight: column.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: parent.width
                spacing: 30
                DetailTop {
                    width: parent.width
                    controller: controller
                    sectionText: AppLocalizations.texts.movies
                    playText: AppLocalizations.texts.watch_now
                    onBack: Navigation.pop()
                }
                Column {
                    visible: castList.count > 0
                    width: parent.width
                    spacing: 10
                    Text {
                        anchors.left: parent.left
                        text: AppLocalizations.texts.cast
                        color: "white"
                        font.family: AppFonts.family
                        font.pixelSize: 18
                    }
                    ListView {
                        id: castList
                        objectName: "castList"
                        width: parent.width
                        height: root.large ? 210 : 180
                        orientation: ListView.Horizontal
                        model: controller.casts
                        clip: true
                        reuseItems: true
                        delegate: CastItem {
                            height: ListView.view.height
                            large: root.large
                            isSelected: index === controller.selectedCastIndex
                            onHovered: controller.selectCast(index)
                            onTapped: controller.castClicked(index)
                        }
                    }
                }
            }
        }
        LoadingWidget {
            objectName: "detailLoading"
            anchors.centerIn: parent
            visible: controller.loading
        }
    }
}
