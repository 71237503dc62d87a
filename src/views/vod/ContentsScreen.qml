import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Live
import Vantoro.Vod

// The films (contentType movie) or series (series) section: the search box
// and the category column at the left, the sort menu and the poster grid at
// the right. The rules are ContentsController's.
FocusScope {
    id: root
    objectName: "contentsScreen"

    property var home: null
    property int contentType: Enums.ContentsType.movie
    readonly property alias controller: controller
    readonly property bool large: width > 1400 && height > 800

    focus: true
    // Mirrored in a right-to-left language (inside the home screen it inherits this).
    LayoutMirroring.enabled: ControlText.isRightToLeft(AppLocalizations.language)
    LayoutMirroring.childrenInherit: true

    ContentsController {
        id: controller
        contentType: root.contentType
        // Pushed over the home screen: Back finds this screen as it was left.
        onOpenDetail: (type, id) => Navigation.open(
                          type === Enums.ContentsType.series ? Navigation.SeriesDetail : Navigation.MovieDetail,
                          { contentType: type, contentId: id }, () => controller.detailClosed())
        onScrollGridToTop: scrollTimer.restart()
    }

    // After the grid has its new rows.
    Timer { id: scrollTimer; objectName: "gridScrollTimer"; interval: 50; onTriggered: grid.positionViewAtBeginning() }

    Component.onCompleted: categoryList.forceActiveFocus()

    LoadingWidget {
        objectName: "contentsLoading"
        anchors.centerIn: parent
        visible: controller.loading
    }
    CatalogueFailedView {
        anchors.centerIn: parent
        visible: controller.failed && !controller.loading
        onVisibleChanged: if (visible) takeFocus()
        onRetry: MyApp.selection.retryProvider()
    }

    Item {
        id: left
        visible: !controller.loading && !controller.failed
        width: root.width / 5
        height: root.height
        anchors.left: parent.left

        SearchView {
            id: search
            objectName: "contentsSearch"
            anchors.top: parent.top
            anchors.topMargin: 10
            x: 10
            width: parent.width - 20
            hint: AppLocalizations.texts.search_movies
            initialText: controller.searchText
            onSearch: text => controller.searchText = text
            KeyNavigation.down: categoryList
            KeyNavigation.tab: categoryList
            // The first field: Shift+Tab leaves the screen for the header.
            Keys.onBacktabPressed: event => root.tabToHeader(event)
        }
        ListView {
            id: categoryList
            objectName: "categoryList"
            anchors.top: search.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            x: 10
            width: parent.width - 20
            clip: true
            model: controller.categories
            focus: true
            currentIndex: Math.max(0, controller.selectedCategoryIndex)
            keyNavigationEnabled: true
            activeFocusOnTab: true
            boundsBehavior: Flickable.StopAtBounds
            KeyNavigation.right: grid
            KeyNavigation.tab: sortButton
            KeyNavigation.backtab: search
            Keys.onReturnPressed: controller.selectCategory(currentIndex)
            Keys.onEnterPressed: controller.selectCategory(currentIndex)
            property string draggedId: ""
            property real dragY: 0
            // A dragged row keeps the pointer: the list does not scroll under it.
            interactive: draggedId.length === 0

            // The live screen's category row: the name, the number of
            // posters, the selection bar and the marquee of a long name.
            delegate: CategoryItem {
                required property int index
                required property var model
                width: ListView.view.width
                height: 50
                categoryId: model.id
                title: model.title
                itemCount: model.itemCount
                draggable: model.draggable
                selected: index === controller.selectedCategoryIndex
                highlight: categoryList.activeFocus && index === categoryList.currentIndex
                opacity: model.id === categoryList.draggedId ? 0 : 1
                onClicked: {
                    categoryList.currentIndex = index;
                    controller.selectCategory(index);
                }
                onDragStarted: y => { categoryList.draggedId = model.id; categoryList.dragY = y; dragProxy.text = displayName; }
                onDragMoved: y => categoryList.dragY = y
                onDragEnded: y => {
                    const dragged = categoryList.draggedId;
                    categoryList.draggedId = "";
                    if (y < 0)
                        return;
                    const p = categoryList.mapFromItem(null, 0, y);
                    const row = categoryList.indexAt(10, p.y + categoryList.contentY);
                    if (row >= 0)
                        controller.moveCategory(dragged, row);
                }
            }
            ScrollBar.vertical: ScrollBar {}
        }
        // The dragged row's copy, following the pointer.
        Rectangle {
            id: dragProxy
            objectName: "categoryDragProxy"
            property alias text: proxyText.text
            visible: categoryList.draggedId.length > 0
            x: 10
            y: left.mapFromItem(null, 0, categoryList.dragY).y - height / 2
            width: Math.max(100, Math.min(categoryList.width, root.width / 4))
            height: 50
            radius: 6
            color: "#CC3341F4"
            Text {
                id: proxyText
                anchors.fill: parent
                anchors.margins: 12
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 17
            }
        }
    }

    Item {
        id: right
        visible: !controller.loading && !controller.failed
        anchors.left: left.right
        anchors.right: parent.right
        height: parent.height

        OrderByBtn {
            id: sortButton
            objectName: "orderByBtn"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.top: parent.top
            anchors.topMargin: 10
            keys: controller.sortKeys
            current: controller.sortIndex
            onChosen: index => controller.setSort(index)
            KeyNavigation.down: grid
            KeyNavigation.tab: grid
            KeyNavigation.backtab: categoryList
        }
        GridView {
            id: grid
            objectName: "posterGrid"
            readonly property int columns: root.large ? 6 : 5
            anchors.top: sortButton.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            x: 10
            width: parent.width - 30
            clip: true
            cellWidth: Math.floor(width / columns)
            cellHeight: Math.floor(cellWidth / 0.75)
            model: controller.contents
            reuseItems: true
            cacheBuffer: 0
            activeFocusOnTab: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: controller.selectedContentIndex
            // The poster the keys select stays on the screen (without a
            // highlight the grid does not scroll to it by itself).
            onCurrentIndexChanged: if (currentIndex >= 0) {
                controller.selectContent(currentIndex);
                positionViewAtIndex(currentIndex, GridView.Contain);
            }
            highlightFollowsCurrentItem: false
            KeyNavigation.backtab: sortButton
            // The last field: Tab leaves the screen for the header (shown on
            // its own, the screen goes round to its search field).
            Keys.onTabPressed: event => {
                root.tabToHeader(event);
                if (!event.accepted) {
                    search.forceActiveFocus(Qt.TabFocusReason);
                    event.accepted = true;
                }
            }
            Keys.onReturnPressed: controller.openContent(currentIndex)
            Keys.onEnterPressed: controller.openContent(currentIndex)
            // The first column's key towards the categories (Right in a
            // right-to-left language) goes back to them.
            readonly property bool rtl: effectiveLayoutDirection === Qt.RightToLeft
            function towardsCategories(event, key) {
                if (key === (rtl ? Qt.Key_Right : Qt.Key_Left) && currentIndex % columns === 0) {
                    categoryList.forceActiveFocus();
                    event.accepted = true;
                } else {
                    event.accepted = false;
                }
            }
            Keys.onLeftPressed: event => towardsCategories(event, Qt.Key_Left)
            Keys.onRightPressed: event => towardsCategories(event, Qt.Key_Right)
            // The posters' rounded shape, drawn once for all of them.
            ShaderEffectSource {
                id: posterMask
                visible: false
                width: grid.cellWidth - 18
                height: grid.cellHeight - 18
                sourceItem: Rectangle {
                    width: posterMask.width
                    height: posterMask.height
                    radius: root.large ? 8.5 : 4.5
                }
            }
            delegate: ContentItem {
                width: GridView.view.cellWidth
                height: GridView.view.cellHeight
                roundMask: posterMask
                isMovie: root.contentType === Enums.ContentsType.movie
                isSelected: index === controller.selectedContentIndex
                large: root.large
                onHovered: controller.selectContent(index)
                onTapped: controller.openContent(index)
            }
            ScrollBar.vertical: ScrollBar {}
        }
    }

    // Tab past the last field and Shift+Tab before the first belong to the
    // home screen's header (its key table).
    function tabToHeader(event) {
        if (root.home && (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab))
            event.accepted = root.home.pressKey(event.key, -1, false);
        else
            event.accepted = false;
    }
}
