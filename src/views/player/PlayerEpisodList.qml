import QtQuick
import Vantoro
import Vantoro.Controls

// PlayerEpisodList: the episodes of the selected season in one row, on black
// at 87 %, opened from the control bar of an episode. It takes one callback,
// the signal picked(index): an index of 0 or more plays that episode of the
// selected season, -1 closes the list.
//
//   controller   the PlayerScreenController (maps a row to its episode)
//   fullScreen   the window is in full screen (the row is 260 high, else 240)
// Keys: Escape closes, Enter plays the focused episode, the arrows move the
// focus (no wrapping); a click focuses and plays.
FocusScope {
    id: root
    objectName: "playerEpisodList"

    property var controller: null
    property bool fullScreen: false
    readonly property alias currentIndex: row.currentIndex
    readonly property alias count: row.count

    signal picked(int index)

    implicitHeight: (fullScreen ? 260 : 240) + closeButton.height + 10

    function indexOfRow(rowIndex) {
        const id = episodModel.data(episodModel.index(rowIndex, 0), EpisodListModel.IdRole);
        return root.controller ? root.controller.episodIndexOf(id) : rowIndex;
    }
    function focusRow(rowIndex) {
        row.currentIndex = rowIndex;
        if (rowIndex > 2)
            scrollTo(rowIndex - 2);
    }
    // Focuses the episode playing (the list is made once per player and
    // shown again after every skip).
    function focusPlaying() {
        const id = root.controller ? root.controller.itemId : "";
        for (let i = 0; i < episodModel.rowCount(); ++i) {
            if (episodModel.data(episodModel.index(i, 0), EpisodListModel.IdRole) === id) {
                root.focusRow(i);
                return;
            }
        }
    }
    function scrollTo(first) {
        scroll.to = Math.max(0, Math.min(first * row.itemStep, row.contentWidth - row.width));
        scroll.restart();
    }

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Escape:
            root.picked(-1);
            break;
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (row.currentIndex >= 0)
                root.picked(root.indexOfRow(row.currentIndex));
            break;
        case Qt.Key_Right:
            if (row.currentIndex < row.count - 1)
                root.focusRow(row.currentIndex + 1);
            break;
        case Qt.Key_Left:
            if (row.currentIndex > 0)
                root.focusRow(row.currentIndex - 1);
            break;
        default:
            return;
        }
        event.accepted = true;
    }
    onActiveFocusChanged: if (activeFocus && row.currentIndex > 2) scrollTo(row.currentIndex - 2)

    Rectangle {
        anchors.fill: parent
        color: "#DE000000"
    }

    EpisodListModel {
        id: episodModel
        bloc: MyApp.episods
    }

    ListView {
        id: row
        objectName: "episodRow"
        readonly property real itemStep: (height - 30) * 1.2 + spacing
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        height: root.fullScreen ? 240 : 220
        orientation: ListView.Horizontal
        spacing: 12
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        highlightFollowsCurrentItem: false
        model: episodModel
        delegate: PlayerEpisodItem {
            required property int index
            required property var model
            height: row.height
            width: (height - 30) * 1.2
            objectName: "episod" + index
            title: model.title
            label: model.label
            playing: root.controller !== null && model.id === root.controller.itemId
            icon: model.icon
            focused: index === row.currentIndex
            onClicked: {
                root.focusRow(index);
                root.picked(root.indexOfRow(index));
            }
        }
        NumberAnimation on contentX {
            id: scroll
            duration: 300
            easing.type: Easing.InOutQuad
            running: false
        }
        Component.onCompleted: Qt.callLater(() => {
            const selected = MyApp.episods ? MyApp.episods.selectedEpisodIndex : -1;
            row.currentIndex = Math.min(Math.max(selected, 0), row.count - 1);
            root.focusPlaying();
        })
    }

    BarButton {
        id: closeButton
        objectName: "episodListClose"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        icon: "arrow_down.png"
        onClicked: root.picked(-1)
    }
}
