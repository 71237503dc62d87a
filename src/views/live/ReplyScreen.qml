import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Live
import Vantoro.Player

// The catch-up screen: in browser mode (the home screen's catch-up section)
// the categories with archived channels, their channels and the archive of
// the chosen one; in channel mode (`channelId` set, a page of its own) the
// archive of that channel with a back button. All rules live in
// ReplyController; this file draws and forwards input.
BackgroundWidget {
    id: root
    objectName: "replyScreen"

    property var home: null
    property alias channelId: ctrl.channelId
    readonly property ReplyController controller: ctrl

    // The page has gone (channel mode: the live screen's preview resumes).
    signal closed

    titleBar: ctrl.channelMode

    ReplyController {
        id: ctrl
        onCategoryChosen: row => {
            channelList.positionViewAtBeginning();
            categoryList.currentIndex = row;
        }
        // The player takes the programme from the catalogue holder, which
        // the controller has told the day's programmes and the chosen one.
        onPlayRequested: (channel, row, url) => Navigation.push(programPlayer, { channelId: channel.id })
    }
    Component {
        id: programPlayer
        ChannelPlayer {
            objectName: "programPlayer"
            contentType: Enums.ContentsType.program
            isPlaying: true
            autoPlay: true
            isPreview: false
            disposePlayerOnExit: true
            onExit: {
                ctrl.leave();
                Navigation.pop();
            }
            Component.onDestruction: ctrl.playerClosed()
        }
    }
    Component.onDestruction: root.closed()
    // Back on top of the page stack (the programme player closed).
    StackView.onActivated: (ctrl.programs.count > 0 ? grid : categoryList).forceActiveFocus()

    // In the home screen's catch-up section Tab and Backtab belong to its
    // header; on the page of one channel the toolkit's traversal applies.
    function tabToHeader(event) {
        if (!ctrl.channelMode && root.home && (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab))
            event.accepted = root.home.pressKey(event.key, -1, false);
        else
            event.accepted = false;
    }

    function leave() {
        ctrl.leave();
        Navigation.pop();
    }

    Keys.onEscapePressed: event => {
        if (ctrl.channelMode) {
            event.accepted = true;
            root.leave();
        } else {
            event.accepted = false;
        }
    }

    Item {
        id: body
        anchors.fill: root.contentItem
        anchors.margins: 10

        LoadingWidget {
            anchors.centerIn: parent
            visible: ctrl.loading
        }

        Item {
            id: lists
            visible: !ctrl.channelMode && !ctrl.loading
            anchors.left: parent.left
            width: ctrl.channelMode ? 0 : (parent.width - 10) / 2
            height: parent.height

            Rectangle {
                id: categoryBox
                visible: ctrl.categories.count > 0
                anchors.left: parent.left
                width: (lists.width - 10) * 2 / 5
                height: parent.height
                radius: 5
                color: "#61000000"
                ListView {
                    id: categoryList
                    objectName: "replyCategoryList"
                    anchors.fill: parent
                    clip: true
                    model: ctrl.categories
                    reuseItems: true
                    keyNavigationEnabled: true
                    activeFocusOnTab: true
                    focus: true
                    highlightMoveDuration: 0
                    ScrollBar.vertical: ScrollBar {}
                    KeyNavigation.right: channelList
                    Keys.onTabPressed: event => root.tabToHeader(event)
                    Keys.onBacktabPressed: event => root.tabToHeader(event)
                    Keys.onReturnPressed: ctrl.chooseCategory(currentIndex)
                    Keys.onEnterPressed: ctrl.chooseCategory(currentIndex)
                    delegate: CategoryItem {
                        required property int index
                        required property var model
                        width: ListView.view.width
                        height: 50
                        categoryId: model.id
                        title: model.title
                        itemCount: model.itemCount
                        selected: index === ctrl.selectedCategoryIndex
                        highlight: ctrl.categoryHighlight && categoryList.activeFocus && index === categoryList.currentIndex
                        onClicked: {
                            categoryList.currentIndex = index;
                            ctrl.chooseCategory(index);
                        }
                    }
                }
            }
            Rectangle {
                visible: ctrl.categories.count > 0
                anchors.right: parent.right
                width: (lists.width - 10) * 3 / 5
                height: parent.height
                radius: 5
                color: "#61000000"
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
                    objectName: "replyChannelList"
                    anchors.fill: parent
                    clip: true
                    model: ctrl.channels
                    reuseItems: true
                    keyNavigationEnabled: true
                    activeFocusOnTab: true
                    highlightMoveDuration: 0
                    ScrollBar.vertical: ScrollBar {}
                    KeyNavigation.left: categoryList
                    KeyNavigation.right: grid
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

        // The programme panel.
        Column {
            id: panel
            visible: !ctrl.loading && (ctrl.channelMode || ctrl.channels.count > 0)
            anchors.right: parent.right
            width: ctrl.channelMode ? parent.width : parent.width - lists.width - 10
            height: parent.height
            spacing: 8

            Row {
                visible: ctrl.channelMode
                spacing: 15
                BackBtn {
                    id: back
                    onClicked: root.leave()
                    KeyNavigation.down: dayTabs
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: AppLocalizations.texts.epg
                    color: "#99FFFFFF"
                    font.family: AppFonts.family
                    font.pixelSize: 38
                }
            }
            Text {
                objectName: "replyChannelTitle"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: ctrl.channelTitle
                color: "#33FFFFFF"
                font.family: AppFonts.family
                font.pixelSize: 25
            }
            Column {
                id: details
                visible: ctrl.programs.count > 0
                width: parent.width
                spacing: 6
                Text {
                    objectName: "replyProgramTitle"
                    width: parent.width
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    text: ctrl.program.title ?? ""
                    color: "white"
                    font.family: AppFonts.family
                    font.pixelSize: 45
                }
                Row {
                    spacing: 8
                    Text {
                        textFormat: Text.PlainText
                        text: ctrl.program.startText ?? ""
                        color: "#4CAF50"
                        font.family: AppFonts.family
                        font.pixelSize: 18
                    }
                    Text { text: "-"; color: "white"; font.pixelSize: 18 }
                    Text {
                        textFormat: Text.PlainText
                        text: ctrl.program.stopText ?? ""
                        color: "#FFC107"
                        font.family: AppFonts.family
                        font.pixelSize: 18
                    }
                    TintedIcon { width: 18; height: 18; name: "timer.png"; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        textFormat: Text.PlainText
                        text: ctrl.program.durationText ?? ""
                        color: "white"
                        font.family: AppFonts.family
                        font.pixelSize: 18
                    }
                }
                Text {
                    width: parent.width
                    height: 100
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: ctrl.program.description ?? ""
                    color: "#8AFFFFFF"
                    font.family: AppFonts.family
                    font.pixelSize: 18
                }
            }
            LoadingWidget {
                visible: ctrl.archiveLoading
                anchors.horizontalCenter: parent.horizontalCenter
            }
            ListView {
                id: dayTabs
                objectName: "dayTabs"
                visible: !ctrl.archiveLoading && ctrl.days.length > 0
                width: parent.width
                height: 44
                orientation: ListView.Horizontal
                model: ctrl.days
                currentIndex: ctrl.selectedDayIndex
                keyNavigationEnabled: true
                activeFocusOnTab: true
                highlightMoveDuration: 0
                spacing: 20
                KeyNavigation.down: grid
                Keys.onTabPressed: event => root.tabToHeader(event)
                Keys.onBacktabPressed: event => root.tabToHeader(event)
                Keys.onReturnPressed: ctrl.chooseDay(currentIndex)
                Keys.onEnterPressed: ctrl.chooseDay(currentIndex)
                Component.onCompleted: positionViewAtIndex(Math.max(0, ctrl.selectedDayIndex), ListView.Beginning)
                delegate: Item {
                    id: day
                    required property int index
                    required property string modelData
                    width: dayLabel.implicitWidth + 10
                    height: 44
                    readonly property bool chosen: index === ctrl.selectedDayIndex
                    Text {
                        id: dayLabel
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: day.modelData
                        color: parent.chosen ? "white" : "grey"
                        font.family: AppFonts.family
                        font.pixelSize: 18
                        font.bold: dayTabs.activeFocus && index === dayTabs.currentIndex
                    }
                    // The keyboard's tab, chosen or not.
                    FocusRing {
                        target: day
                        targetRadius: 4
                        anchors.margins: -1
                        shown: dayTabs.activeFocus && day.index === dayTabs.currentIndex
                    }
                    Rectangle {
                        visible: parent.chosen
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 3
                        color: "#3341F4"
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: ctrl.chooseDay(index)
                    }
                }
            }
            GridView {
                id: grid
                objectName: "programGrid"
                visible: !ctrl.archiveLoading && ctrl.days.length > 0
                width: parent.width
                height: Math.max(0, panel.height - y)
                clip: true
                readonly property int columns: ctrl.channelMode ? 5 : 3
                cellWidth: width / columns
                cellHeight: 170
                model: ctrl.programs
                reuseItems: true
                keyNavigationEnabled: true
                activeFocusOnTab: true
                highlightMoveDuration: 0
                ScrollBar.vertical: ScrollBar {}
                // The keys' cell stays on the screen (without a highlight the
                // grid does not scroll to it by itself).
                onCurrentIndexChanged: {
                    if (!activeFocus || currentIndex < 0)
                        return;
                    ctrl.hoverProgram(currentIndex);
                    positionViewAtIndex(currentIndex, GridView.Contain);
                }
                // The keys start from the programme whose details show.
                onActiveFocusChanged: {
                    if (activeFocus && ctrl.selectedProgramIndex >= 0)
                        currentIndex = ctrl.selectedProgramIndex;
                }
                // Towards the lists from the first column (the arrow mirrors
                // with the layout): the channel list, not the day's previous
                // programmes one by one.
                Keys.onPressed: event => {
                    const towardLists = LayoutMirroring.enabled ? Qt.Key_Right : Qt.Key_Left;
                    if (event.key === towardLists && currentIndex % columns === 0) {
                        event.accepted = true;
                        if (!ctrl.channelMode)
                            channelList.forceActiveFocus();
                    }
                }
                Keys.onReturnPressed: ctrl.clickProgram(currentIndex)
                Keys.onEnterPressed: ctrl.clickProgram(currentIndex)
                // Up leaves for the tabs from the first row only.
                KeyNavigation.up: dayTabs
                KeyNavigation.priority: KeyNavigation.AfterItem
                Keys.onTabPressed: event => root.tabToHeader(event)
                Keys.onBacktabPressed: event => root.tabToHeader(event)
                delegate: ReplyProgramItem {
                    required property int index
                    required property var model
                    width: grid.cellWidth
                    height: grid.cellHeight
                    title: model.title
                    durationText: model.durationText
                    startText: model.startText
                    stopText: model.stopText
                    selected: index === ctrl.selectedProgramIndex
                    // A pointer moved onto a cell selects it, and the keys go on
                    // from there (the cell only follows real pointer movement).
                    onHovered: {
                        ctrl.hoverProgram(index);
                        grid.currentIndex = index;
                    }
                    onClicked: ctrl.clickProgram(index)
                }
            }
        }
    }
}
