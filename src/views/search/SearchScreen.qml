import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Search

// One search over live channels, films and series, in three rows. Shown as
// the home screen's search section, or as a page of its own ("Find Movie")
// with a title filled in.
FocusScope {
    id: root
    objectName: "searchScreen"

    // The home screen's controller (null when shown on its own).
    property var home: null
    // A page of its own (back button, no channel row).
    property bool isPage: false
    property string initialText: ""
    readonly property bool large: width > 1400 && height > 800
    readonly property alias controller: search
    // A search that finds nothing in any row it shows.
    readonly property bool nothingFound: !search.loading && search.searchText.length > 0
                                         && search.movies.count === 0 && search.series.count === 0
                                         && (root.isPage || search.channels.count === 0)

    focus: true
    LayoutMirroring.enabled: ControlText.isRightToLeft(AppLocalizations.language)
    LayoutMirroring.childrenInherit: true

    SearchController {
        id: search
        pageMode: root.isPage
        searchText: root.initialText
        onScrollRequested: (row, index) => root.scrollTo(row, index)
        onSelectionChanged: {
            if (search.selectedRow === SearchController.NoRow)
                return;
            const view = root.rowView(search.selectedRow);
            // The mouse selects without taking the keyboard focus from the field.
            if (view)
                view.currentIndex = search.selectedIndex;
        }
        onSearchFieldFocusRequested: field.field.forceActiveFocus()
        onChannelOpened: (id, pinGiven) => Navigation.showLiveChannel(id, pinGiven)
        // Pushed over this screen, which keeps its text and results for Back.
        onMovieOpened: id => Navigation.open(Navigation.MovieDetail,
                                             { contentId: id, contentType: Enums.ContentsType.movie })
        onSeriesOpened: id => Navigation.open(Navigation.SeriesDetail,
                                              { contentId: id, contentType: Enums.ContentsType.series })
    }

    // The keys of the result rows. Escape closes the page in page mode; in
    // the home screen's section the home screen handles it.
    FocusScope {
        id: keys
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Escape) {
                if (root.isPage) {
                    event.accepted = true;
                    root.close();
                }
                return;
            }
            if (search.handleKey(event.key))
                event.accepted = true;
        }
    }

    // A page of its own has the frame of every page: the background and
    // the window's title bar with its buttons.
    Loader {
        id: frame
        anchors.fill: parent
        active: root.isPage
        sourceComponent: BackgroundWidget {}
    }

    Column {
        id: page
        anchors.fill: parent
        anchors.leftMargin: root.isPage ? 30 : 70
        anchors.rightMargin: 10
        anchors.topMargin: root.isPage ? 70 : 20
        anchors.bottomMargin: 20
        spacing: 10

        Row {
            visible: root.isPage
            height: visible ? 60 : 0
            spacing: 10
            BackBtn {
                objectName: "searchBack"
                onClicked: root.close()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: AppLocalizations.texts.search
                textFormat: Text.PlainText
                color: "#99FFFFFF"
                font.family: AppFonts.family
                font.pixelSize: 38
            }
        }

        Item {
            width: parent.width
            height: 50
            SearchView {
                id: field
                objectName: "searchView"
                // Anchored, so that a right-to-left layout mirrors it.
                anchors.left: parent.left
                anchors.leftMargin: 40
                width: root.large ? 500 : 400
                searchIconFirst: false
                initialText: root.initialText
                onSearch: text => search.searchText = text
                Keys.onDownPressed: event => {
                    if (search.enterResults())
                        keys.forceActiveFocus();
                }
            }
            OrderByBtn {
                id: sortButton
                objectName: "sortButton"
                anchors.right: parent.right
                anchors.rightMargin: 40
                keys: search.sortKeys
                current: search.sortIndex
                onChosen: index => {
                    search.sortIndex = index;
                    scrollAnimation.to = 0;
                    scrollAnimation.duration = 300;
                    scrollAnimation.restart();
                }
            }
        }

        Item {
            width: parent.width
            height: parent.height - y
            LoadingWidget {
                anchors.centerIn: parent
                visible: search.loading
            }
            Text {
                objectName: "nothingFound"
                anchors.centerIn: parent
                width: Math.min(parent.width - 80, implicitWidth)
                visible: root.nothingFound
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: "Nothing found for \u201C" + search.searchText + "\u201D"
                color: "#B3FFFFFF"
                font: AppFonts.textDarkTheme.headlineSmall
            }
            Flickable {
                id: results
                objectName: "searchResults"
                anchors.fill: parent
                anchors.leftMargin: 40
                anchors.rightMargin: 40
                anchors.topMargin: 10
                anchors.bottomMargin: 20
                visible: !search.loading && !root.nothingFound
                clip: true
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                NumberAnimation {
                    id: scrollAnimation
                    target: results
                    property: "contentY"
                    duration: 200
                    easing.type: Easing.OutBack
                }
                Column {
                    id: rows
                    width: results.width
                    spacing: 10
                    ResultRow {
                        id: channelRow
                        objectName: "channelRow"
                        rowKind: SearchController.ChannelRow
                        title: "Live"
                        model: search.channels
                        cellWidth: 250
                        cellHeight: 200
                        visible: !root.isPage && search.channels.count > 0
                    }
                    ResultRow {
                        id: movieRow
                        objectName: "movieRow"
                        rowKind: SearchController.MovieRow
                        title: AppLocalizations.texts.movies
                        model: search.movies
                        cellWidth: 200
                        cellHeight: 350
                        visible: root.isPage || search.movies.count > 0
                    }
                    ResultRow {
                        id: seriesRow
                        objectName: "seriesRow"
                        rowKind: SearchController.SeriesRow
                        title: AppLocalizations.texts.series
                        model: search.series
                        cellWidth: 200
                        cellHeight: 350
                        visible: root.isPage || search.series.count > 0
                    }
                }
            }
        }
    }

    component ResultRow: Column {
        id: resultRow
        property int rowKind
        property string title
        property alias model: list.model
        property alias list: list
        property real cellWidth
        property real cellHeight
        width: rows.width
        spacing: 6
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft // mirrored right to left
            text: resultRow.title
            textFormat: Text.PlainText
            color: "white"
            font: AppFonts.textDarkTheme.headlineSmall
        }
        ListView {
            id: list
            width: parent.width
            height: resultRow.cellHeight
            orientation: ListView.Horizontal
            clip: true
            reuseItems: true
            cacheBuffer: 0
            highlightMoveDuration: 200
            highlightFollowsCurrentItem: false
            boundsBehavior: Flickable.StopAtBounds
            delegate: SearchItem {
                required property int index
                required property var model
                title: model.title
                icon: model.icon
                liked: model.liked
                width: resultRow.cellWidth
                height: resultRow.cellHeight
                channel: resultRow.rowKind === SearchController.ChannelRow
                large: root.large
                selected: search.selectedRow === resultRow.rowKind && search.selectedIndex === index
                onHovered: search.select(resultRow.rowKind, index, false)
                onClicked: search.open(resultRow.rowKind, index)
            }
        }
    }

    function rowView(kind) {
        switch (kind) {
        case SearchController.ChannelRow: return channelRow.list;
        case SearchController.MovieRow: return movieRow.list;
        case SearchController.SeriesRow: return seriesRow.list;
        }
        return null;
    }
    // Brings cell `index` of a row into sight; the first cell of a row also
    // moves the page to the row.
    function scrollTo(kind, index) {
        const view = rowView(kind);
        if (!view)
            return;
        view.positionViewAtIndex(index, ListView.Contain);
        if (index === 0) {
            const section = kind === SearchController.ChannelRow ? channelRow
                : kind === SearchController.MovieRow ? movieRow : seriesRow;
            scrollAnimation.to = Math.max(0, Math.min(section.y, results.contentHeight - results.height));
            scrollAnimation.duration = 200;
            scrollAnimation.restart();
        }
    }

    function close() {
        search.resetLiveSelection();
        Navigation.pop();
    }

    Component.onCompleted: {
        keys.forceActiveFocus();
        // After the first layout; the screen may be gone by then.
        if (!root.isPage)
            Qt.callLater(() => { if (field && field.field) field.field.forceActiveFocus(); });
    }
}
