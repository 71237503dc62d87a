import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Vod

// The series page: the facts as on the film page, then a tab per season and
// the grid of its episodes. Escape goes back; the cards take the focus
// traversal's arrows and Enter.
BackgroundWidget {
    id: root
    objectName: "seriesDetailScreen"

    property int contentType: Enums.ContentsType.series
    property string contentId
    readonly property alias controller: controller
    readonly property bool large: VodInfo.isLargeWindow(width, height)
    readonly property int columns: large ? 5 : 4
    property int playingRow: -1

    focus: true

    SeriesDetailController {
        id: controller
        contentId: root.contentId
        onBackRequested: Navigation.pop()
        onMessage: text => PopupService.showToast(text, 300, 50)
        onPlayEpisodeRequested: row => {
            root.playingRow = row;
            // The selected season's episodes skip and list there; when it
            // closes, keys work here again.
            Navigation.open(Navigation.MediaPlayer,
                            { contentType: Enums.ContentsType.episod, itemId: controller.episodeId(row) },
                            () => controller.pageClosed());
        }
        onScrollEpisodesToTop: episodeTimer.restart()
    }
    Timer { id: episodeTimer; interval: 100; onTriggered: episodeGrid.positionViewAtBeginning() }

    Component.onDestruction: controller.leave()

    FocusScope {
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
            id: flick
            anchors.fill: parent
            anchors.margins: 30
            contentHeight: column.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: parent.width
                spacing: 24
                DetailTop {
                    width: parent.width
                    controller: controller
                    sectionText: AppLocalizations.texts.series
                    playText: AppLocalizations.texts.play
                    codecChip: true
                    onBack: Navigation.pop()
                }
                Item {
                    width: parent.width
                    height: 56
                    ListView {
                        id: seasonTabs
                        objectName: "seasonTabs"
                        anchors.left: parent.left
                        anchors.right: episodeSearch.left
                        anchors.rightMargin: 20
                        height: 53
                        orientation: ListView.Horizontal
                        model: controller.seasons
                        currentIndex: controller.selectedSeasonIndex
                        clip: true
                        delegate: Item {
                            required property int index
                            required property string title
                            width: tabText.implicitWidth + 40
                            height: 53
                            Text {
                                id: tabText
                                anchors.centerIn: parent
                                text: parent.title
                                textFormat: Text.PlainText
                                color: parent.index === controller.selectedSeasonIndex ? "white" : "grey"
                                font.family: AppFonts.family
                                font.pixelSize: 18
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 3
                                color: "red"
                                visible: parent.index === controller.selectedSeasonIndex
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: controller.selectSeason(parent.index)
                            }
                        }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: "#1FFFFFFF" }
                    SearchView {
                        id: episodeSearch
                        objectName: "episodeSearch"
                        anchors.right: parent.right
                        width: 320
                        height: 46
                        contentType: "episod"
                    }
                }
                GridView {
                    id: episodeGrid
                    objectName: "episodeGrid"
                    width: parent.width
                    height: VodInfo.episodeAreaHeight(root.width, count, root.large)
                    cellWidth: Math.floor(width / root.columns)
                    cellHeight: cellWidth / 1.2 + 20
                    model: controller.episodes
                    clip: true
                    reuseItems: true
                    activeFocusOnTab: true
                    keyNavigationEnabled: true
                    Keys.onReturnPressed: controller.episodeClicked(currentIndex)
                    Keys.onEnterPressed: controller.episodeClicked(currentIndex)
                    delegate: EpisodItem {
                        width: GridView.view.cellWidth - 6
                        height: GridView.view.cellHeight - 20
                        cover: controller.cover
                        label: "S" + (controller.selectedSeasonIndex + 1) + " E" + (index + 1)
                        isSelected: index === controller.selectedEpisodeRow
                        onTapped: controller.episodeClicked(index)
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
