import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Guide
import Vantoro.Live
import Vantoro.Player

// The live TV section: categories, their channels, the preview with the
// channel's guide, and the full-window player. All rules live in
// ChannelsController; this file draws and forwards input.
FocusScope {
    id: root
    objectName: "channelsScreen"

    // The home screen's controller (header toggle); null when shown alone.
    property var home: null
    // A channel to show (found by the search screen), and whether the
    // parental lock was passed where it was found.
    property string channelId
    property bool channelPinGiven: false
    readonly property ChannelsController controller: ctrl
    // The player of the preview and the full window.
    readonly property MediaPlayer livePlayer: livePlayer

    LayoutMirroring.enabled: ControlText.isRightToLeft(AppLocalizations.language)
    LayoutMirroring.childrenInherit: true

    ChannelsController {
        id: ctrl
        requestedChannelPinGiven: root.channelPinGiven
        requestedChannel: root.channelId
        onFullWindowChanged: {
            if (root.home)
                root.home.toggleHeader();
            if (ctrl.fullWindow) // once the player has left its preview mode
                Qt.callLater(() => channelPlayer.controlBar.forceActiveFocus());
            else
                channelList.forceActiveFocus();
        }
        onCategoryChosen: row => {
            channelList.positionViewAtBeginning();
            categoryList.currentIndex = row;
        }
        onChannelChosen: row => channelList.currentIndex = row
        onSameChannelChosen: channelPlayer.controlBar.bar.retryIfFailed()
        onFullWindowLeft: (categoryRow, channelRow) => {
            if (categoryRow > 8)
                categoryList.positionViewAtIndex(categoryRow - 3, ListView.Beginning);
            if (channelRow > 8)
                channelList.positionViewAtIndex(channelRow - 3, ListView.Beginning);
        }
        onGuideRequested: channelId => {
            ctrl.active = false;
            // When it closes the preview plays again and the keys come back to the list.
            Navigation.open(Navigation.ChannelArchive, { channelId: channelId }, () => {
                ctrl.active = true;
                channelList.forceActiveFocus();
            });
        }
    }
    // The guide grid of the channels listed (the button beside EPG, the key G).
    function openGrid() {
        ctrl.active = false;
        Navigation.push(gridPage, { channels: ctrl.channels, startRow: Math.max(0, channelList.currentIndex) });
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_G && !ctrl.fullWindow && !ctrl.loading && ctrl.channels.count > 0) {
            event.accepted = true;
            root.openGrid();
        }
    }
    Component {
        id: gridPage
        GuideGridScreen {
            onClosed: {
                ctrl.active = true;
                if (!ctrl.fullWindow)
                    channelList.forceActiveFocus();
            }
            // A programme on air: its channel plays in the full window.
            onChannelChosen: row => {
                ctrl.active = true;
                channelList.currentIndex = row;
                ctrl.chooseChannel(row);
                if (ctrl.selectedChannelIndex === row && !ctrl.fullWindow)
                    ctrl.chooseChannel(row);
            }
        }
    }

    // Back on top of the page stack (the catch-up page closed).
    StackView.onActivated: if (!ctrl.fullWindow) channelList.forceActiveFocus()

    // Tab and Backtab belong to the home screen's header (its key table);
    // shown on its own, the toolkit's traversal moves between the fields.
    function tabToHeader(event) {
        if (root.home && (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab))
            event.accepted = root.home.pressKey(event.key, -1, false);
        else
            event.accepted = false;
    }

    // The lists open at their top, or a few rows above a selection further
    // down, once they have their size: placed before, a list scrolls its
    // current row to the top (hiding "Recently Viewed").
    property bool listsPlaced: false
    function placeLists() {
        if (listsPlaced || categoryList.height <= 0 || channelList.height <= 0)
            return;
        listsPlaced = true;
        const c = Math.max(0, ctrl.selectedCategoryIndex), ch = ctrl.selectedChannelIndex;
        categoryList.currentIndex = c;
        channelList.currentIndex = Math.max(0, ch);
        if (c > 7)
            categoryList.positionViewAtIndex(c - 3, ListView.Beginning);
        else
            categoryList.positionViewAtBeginning();
        if (ch > 7)
            channelList.positionViewAtIndex(ch - 3, ListView.Beginning);
        else
            channelList.positionViewAtBeginning();
    }
    Component.onCompleted: {
        categoryList.currentIndex = Math.max(0, ctrl.selectedCategoryIndex);
        channelList.currentIndex = Math.max(0, ctrl.selectedChannelIndex);
        placeLists();
        categoryList.forceActiveFocus();
    }
    // A new search: the chosen category stays in sight.
    Connections {
        target: ctrl
        function onSearchTextChanged() {
            Qt.callLater(() => {
                if (!categoryList)
                    return;
                const c = ctrl.selectedCategoryIndex;
                if (c < 0) {
                    categoryList.positionViewAtBeginning();
                    return;
                }
                categoryList.currentIndex = c;
                categoryList.positionViewAtIndex(c, ListView.Contain);
            });
        }
    }

    LoadingWidget {
        objectName: "channelsLoading"
        anchors.centerIn: left
        visible: ctrl.loading
    }
    CatalogueFailedView {
        id: failedView
        anchors.centerIn: parent
        visible: ctrl.failed && !ctrl.loading
        onVisibleChanged: if (visible) takeFocus()
        onRetry: MyApp.selection.retryProvider()
    }

    Item {
        id: left
        visible: !ctrl.fullWindow && !ctrl.loading && !ctrl.failed
        anchors.left: parent.left
        width: parent.width / 2
        height: parent.height

        Column {
            id: categoryColumn
            anchors.left: parent.left
            width: (left.width - 10) * 2 / 5
            height: parent.height
            SearchView {
                id: categorySearch
                objectName: "categorySearch"
                width: parent.width
                contentType: "channel"
                hint: AppLocalizations.texts.search_category
                onSearch: text => ctrl.search(text)
                initialText: ctrl.searchText
                KeyNavigation.down: categoryList
                KeyNavigation.right: channelSearch
                Keys.onTabPressed: event => root.tabToHeader(event)
                Keys.onBacktabPressed: event => root.tabToHeader(event)
            }
            ListView {
                id: categoryList
                objectName: "categoryList"
                width: parent.width
                height: parent.height - categorySearch.height
                clip: true
                model: ctrl.categories
                reuseItems: true
                keyNavigationEnabled: true
                activeFocusOnTab: true
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                KeyNavigation.right: channelList
                // Up leaves for the search field from the first row only.
                KeyNavigation.up: categorySearch
                KeyNavigation.priority: KeyNavigation.AfterItem
                Keys.onTabPressed: event => root.tabToHeader(event)
                Keys.onBacktabPressed: event => root.tabToHeader(event)
                Keys.onReturnPressed: ctrl.chooseCategory(currentIndex)
                Keys.onEnterPressed: ctrl.chooseCategory(currentIndex)
                onHeightChanged: root.placeLists()
                // The keys' row stays in sight (the list has no highlight to follow).
                onCurrentIndexChanged: if (activeFocus && currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
                property int dragRow: -1
                property real dragY: 0
                interactive: dragRow < 0
                delegate: CategoryItem {
                    required property int index
                    required property var model
                    width: ListView.view.width
                    height: 50
                    categoryId: model.id
                    title: model.title
                    itemCount: model.itemCount
                    selected: index === ctrl.selectedCategoryIndex
                    highlight: categoryList.activeFocus && index === categoryList.currentIndex
                    opacity: categoryList.dragRow === index ? 0 : 1
                    draggable: ctrl.canDrag(index)
                    onClicked: {
                        categoryList.currentIndex = index;
                        ctrl.chooseCategory(index);
                    }
                    // The dragged category follows the pointer; dropped on a row
                    // it takes that row's place.
                    onDragStarted: sceneY => {
                        categoryList.dragY = sceneY;
                        categoryList.dragRow = index;
                        dragProxy.text = displayName;
                    }
                    onDragMoved: sceneY => categoryList.dragY = sceneY
                    onDragEnded: sceneY => {
                        const from = categoryList.dragRow;
                        categoryList.dragRow = -1;
                        if (from < 0 || sceneY < 0)
                            return;
                        const p = categoryList.mapFromItem(null, 0, sceneY);
                        const to = categoryList.indexAt(categoryList.width / 2, p.y + categoryList.contentY);
                        if (to >= 0)
                            ctrl.moveCategory(from, to);
                    }
                }
                Rectangle {
                    id: dragProxy
                    objectName: "categoryDragProxy"
                    property alias text: dragLabel.text
                    visible: categoryList.dragRow >= 0
                    z: 2
                    // In the list's content, kept inside the visible part.
                    y: Math.max(categoryList.contentY,
                                Math.min(categoryList.contentY + categoryList.height - height,
                                         categoryList.contentItem.mapFromItem(null, 0, categoryList.dragY).y - height / 2))
                    width: Math.min(Math.max(100, categoryList.width), root.width * 0.15 > 100 ? Math.max(100, root.width * 0.15) : 100)
                    height: 50
                    color: "#CC32AEFB"
                    Text {
                        id: dragLabel
                        anchors.verticalCenter: parent.verticalCenter
                        x: 15
                        width: parent.width - 20
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: AppFonts.family
                        font.pixelSize: 18
                        font.weight: Font.Bold
                    }
                }
            }
        }
        Column {
            id: channelColumn
            anchors.right: parent.right
            width: (left.width - 10) * 3 / 5
            height: parent.height
            SearchView {
                id: channelSearch
                objectName: "channelSearch"
                width: parent.width
                contentType: "channel"
                hint: AppLocalizations.texts.search_channels
                onSearch: text => ctrl.search(text)
                initialText: ctrl.searchText
                KeyNavigation.down: channelList
                KeyNavigation.left: categorySearch
                Keys.onTabPressed: event => root.tabToHeader(event)
                Keys.onBacktabPressed: event => root.tabToHeader(event)
            }
            ListView {
                id: channelList
                // The number column fits the widest number of the list.
                readonly property real numberWidth: numberMetrics.advanceWidth
                TextMetrics {
                    id: numberMetrics
                    font.family: AppFonts.family
                    font.pixelSize: 18
                    font.weight: Font.Bold
                    text: String(Math.max(1, channelList.count)).replace(/./g, "0")
                }
                objectName: "channelList"
                width: parent.width
                height: parent.height - channelSearch.height
                clip: true
                model: ctrl.channels
                onHeightChanged: root.placeLists()
                onCurrentIndexChanged: if (activeFocus && currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
                reuseItems: true
                keyNavigationEnabled: true
                activeFocusOnTab: true
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                KeyNavigation.left: categoryList
                KeyNavigation.up: channelSearch
                KeyNavigation.priority: KeyNavigation.AfterItem
                // On to the channel's buttons (the arrows mirror with the layout).
                KeyNavigation.right: right.visible ? epgButton : null
                Keys.onTabPressed: event => root.tabToHeader(event)
                Keys.onBacktabPressed: event => root.tabToHeader(event)
                Keys.onReturnPressed: ctrl.chooseChannel(currentIndex)
                Keys.onEnterPressed: ctrl.chooseChannel(currentIndex)
                delegate: ChannelItem {
                    required property int index
                    required property var model
                    width: ListView.view.width
                    height: 50
                    number: model.number
                    title: model.title
                    icon: model.icon
                    liked: model.liked
                    tvArchived: model.tvArchived
                    radio: model.radio
                    showArchiveIcon: ctrl.showArchiveIcon
                    numberWidth: channelList.numberWidth
                    airingTitle: model.onAirTitle
                    airingProgress: model.onAirProgress
                    selected: index === ctrl.selectedChannelIndex
                    focus: ListView.isCurrentItem
                    onClicked: {
                        channelList.currentIndex = index;
                        channelList.forceActiveFocus();
                        ctrl.chooseChannel(index);
                    }
                }
            }
        }
    }

    // The right half: the preview over the channel's information.
    Item {
        id: right
        visible: ctrl.hasChannel && !ctrl.fullWindow
        anchors.right: parent.right
        anchors.rightMargin: 10
        width: parent.width / 2 - 20
        height: parent.height

        Item {
            id: previewSlot
            width: parent.width
            height: parent.height / 2
        }
        Column {
            id: info
            y: previewSlot.height + 10
            width: parent.width
            height: parent.height / 2 - 10
            spacing: 10

            Row {
                spacing: 10
                width: parent.width
                Rectangle {
                    width: 50
                    height: 40
                    color: "#1AFFFFFF"
                    radius: 4
                    Image {
                        id: infoLogo
                        anchors.fill: parent
                        anchors.margins: 2
                        source: ctrl.channelIcon.startsWith("http") ? ctrl.channelIcon : ""
                        sourceSize: Qt.size(100, 80)
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    TintedIcon {
                        anchors.fill: parent
                        visible: infoLogo.status !== Image.Ready
                        name: "logo.png"
                    }
                }
                Marquee {
                    objectName: "channelTitle"
                    width: parent.width - 60 - (heart.visible ? heart.width + 10 : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    text: ctrl.channelTitle
                    font.family: AppFonts.family
                    font.pixelSize: 30
                }
                TintedIcon {
                    id: heart
                    visible: ctrl.channelLiked
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 30
                    name: "favorite.svg"
                    color: "#32AEFB"
                }
            }
            ListView {
                objectName: "guideList"
                width: parent.width
                height: Math.max(0, info.height - 60 - buttons.height - 20)
                interactive: false
                clip: true
                spacing: 8
                model: ctrl.guide
                delegate: ProgramItem {
                    required property int index
                    required property var model
                    width: ListView.view.width
                    startText: model.startText
                    stopText: model.stopText
                    title: model.title
                    onAir: index === 0
                }
            }
            Row {
                id: buttons
                spacing: 10
                NormalBtn {
                    id: epgButton
                    objectName: "epgButton"
                    KeyNavigation.left: channelList
                    KeyNavigation.right: gridButton
                    btnWidth: 180
                    btnHeight: 40
                    radius: 6
                    color: "#4DFFFFFF"
                    title: AppLocalizations.texts.epg.toUpperCase()
                    trailing: Component {
                        TintedIcon { width: 24; height: 24; name: "epg_icon.png" }
                    }
                    onClicked: ctrl.openGuide()
                    Keys.onTabPressed: event => root.tabToHeader(event)
                    Keys.onBacktabPressed: event => root.tabToHeader(event)
                }
                NormalBtn {
                    id: gridButton
                    objectName: "gridButton"
                    KeyNavigation.left: epgButton
                    KeyNavigation.right: favoriteButton
                    btnWidth: 50
                    btnHeight: 40
                    radius: 6
                    color: "#4DFFFFFF"
                    Accessible.name: "Guide grid"
                    leading: Component {
                        TintedIcon { width: 24; height: 24; name: "list.svg" }
                    }
                    onClicked: root.openGrid()
                    Keys.onTabPressed: event => root.tabToHeader(event)
                    Keys.onBacktabPressed: event => root.tabToHeader(event)
                }
                NormalBtn {
                    id: favoriteButton
                    objectName: "favoriteButton"
                    KeyNavigation.left: gridButton
                    btnWidth: 180
                    btnHeight: 40
                    radius: 6
                    color: "#4DFFFFFF"
                    title: ctrl.channelLiked ? AppLocalizations.texts.remove_favorites : AppLocalizations.texts.favorite
                    trailing: Component {
                        TintedIcon { width: 22; height: 22; name: "favorite.svg" }
                    }
                    onClicked: ctrl.toggleFavorite()
                    Keys.onTabPressed: event => root.tabToHeader(event)
                    Keys.onBacktabPressed: event => root.tabToHeader(event)
                }
            }
        }
    }

    // One live channel player for the preview and the full window: its video
    // surface stays while the screen switches between the two.
    MediaPlayer { id: livePlayer }
    Item {
        id: playerSlot
        visible: ctrl.hasChannel
        x: ctrl.fullWindow ? 0 : right.x
        width: ctrl.fullWindow ? root.width : right.width
        height: ctrl.fullWindow ? root.height : right.height / 2

        ChannelPlayer {
            id: channelPlayer
            objectName: "livePlayer"
            anchors.fill: parent
            // The preview takes neither keys nor the focus.
            enabled: ctrl.fullWindow
            focus: ctrl.fullWindow
            player: livePlayer
            contentType: Enums.ContentsType.channel
            channelId: ctrl.channelId
            isPlaying: ctrl.active
            autoPlay: ctrl.autoPlay
            isPreview: !ctrl.fullWindow
            radius: ctrl.fullWindow ? 0 : 12
            disposePlayerOnExit: false
            onSkip: (next, id) => ctrl.skip(next)
            onChannelNumber: number => ctrl.playNumber(number)
            onReload: ctrl.reload()
            onPictureMode: isPip => ctrl.reload()
        }
        // The guide of the channel comes after the channel: the bar reads it again.
        Connections {
            target: ctrl
            function onGuideLoadedChanged() {
                if (ctrl.guideLoaded)
                    channelPlayer.controller.guideChanged();
            }
        }
        // Every exit from the full window (the player reports only its first).
        Connections {
            target: channelPlayer.controlBar
            function onExit() { ctrl.exitFullWindow(); }
        }
        MouseArea {
            anchors.fill: parent
            enabled: !ctrl.fullWindow
            cursorShape: Qt.PointingHandCursor
            onClicked: ctrl.previewClicked()
        }
    }
}
