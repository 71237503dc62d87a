import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Vod

// The series page: the facts as on the film page, then a tab per season and
// the grid of its episodes. Escape goes back. The keyboard reaches every
// control: Play (focused at start), Trailer and Favourite, then Down to the
// season tabs (Left and Right change the season) and Down to the episode
// cards (arrows and Enter); Up goes back the same way. The page scrolls to
// what holds the focus.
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

    // Keeps the control that holds the keyboard focus on the screen.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: reveal(focusedItem === episodeGrid ? episodeGrid.currentItem : focusedItem)
    function reveal(item) {
        let p = item;
        while (p && p !== column)
            p = p.parent;
        if (!p)
            return;
        const at = item.mapToItem(column, 0, 0);
        const top = at.y - 20;
        const bottom = at.y + item.height + 20;
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top);
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(Math.max(0, flick.contentHeight - flick.height), bottom - flick.height);
    }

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
                    id: top
                    width: parent.width
                    controller: controller
                    sectionText: AppLocalizations.texts.series
                    playText: AppLocalizations.texts.play
                    codecChip: true
                    buttonsTakeFocus: true
                    below: seasonTabs.count > 0 ? seasonTabs : episodeGrid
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
                        activeFocusOnTab: count > 0
                        KeyNavigation.up: top.firstButton
                        KeyNavigation.down: episodeGrid
                        readonly property bool rtl: effectiveLayoutDirection === Qt.RightToLeft
                        function step(event, delta) {
                            const next = controller.selectedSeasonIndex + delta;
                            if (next >= 0 && next < count) {
                                controller.selectSeason(next);
                                positionViewAtIndex(next, ListView.Contain);
                            }
                            event.accepted = true;
                        }
                        Keys.onLeftPressed: event => step(event, rtl ? 1 : -1)
                        Keys.onRightPressed: event => step(event, rtl ? -1 : 1)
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
                            FocusRing {
                                objectName: "seasonFocus"
                                anchors.margins: 0
                                targetRadius: 4
                                shown: seasonTabs.activeFocus && parent.index === controller.selectedSeasonIndex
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
                    currentIndex: Math.max(0, controller.selectedEpisodeRow)
                    clip: true
                    reuseItems: true
                    activeFocusOnTab: true
                    keyNavigationEnabled: true
                    // Up from the first row leaves for the season tabs.
                    KeyNavigation.priority: KeyNavigation.AfterItem
                    KeyNavigation.up: seasonTabs.count > 0 ? seasonTabs : top.firstButton
                    onCurrentIndexChanged: if (currentIndex >= 0) {
                        positionViewAtIndex(currentIndex, GridView.Contain);
                        if (activeFocus)
                            root.reveal(currentItem);
                    }
                    Keys.onReturnPressed: controller.episodeClicked(currentIndex)
                    Keys.onEnterPressed: controller.episodeClicked(currentIndex)
                    delegate: EpisodItem {
                        width: GridView.view.cellWidth - 6
                        height: GridView.view.cellHeight - 20
                        cover: controller.cover
                        isSelected: index === controller.selectedEpisodeRow
                        focused: GridView.isCurrentItem && GridView.view.activeFocus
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
