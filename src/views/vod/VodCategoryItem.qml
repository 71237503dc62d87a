import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Vod

// One row of the browser's category column. Rows from the fourth on can be
// long-pressed and dragged to another place.
Item {
    id: root

    required property int index
    required property string id
    required property string title
    required property bool draggable
    property bool isSelected: false
    property bool isCurrent: false

    signal tapped
    signal dragStarted(real sceneY)
    signal dragMoved(real sceneY)
    signal dragEnded(real sceneY)

    readonly property string shownTitle: {
        AppLocalizations.revision;
        if (id === "continue-watching") return AppLocalizations.text("resume_to_watch");
        if (id === "all") return AppLocalizations.text("all");
        if (id === "recent") return AppLocalizations.text("recently_viewed");
        if (id === "favorites") return AppLocalizations.text("favorite");
        return title;
    }

    implicitHeight: 56

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        radius: 6
        color: root.isSelected ? "#3341F4" : mouse.containsMouse ? "#26FFFFFF" : "#14FFFFFF"
        border.width: root.isCurrent ? 2 : 0
        border.color: "#FFC83D"
        Text {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            verticalAlignment: Text.AlignVCenter
            text: root.shownTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
            font.family: AppFonts.family
            font.pixelSize: 17
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        pressAndHoldInterval: 500
        property bool dragging: false
        onClicked: if (!dragging) root.tapped()
        onPressAndHold: mouse => {
            if (!root.draggable)
                return;
            dragging = true;
            root.dragStarted(mapToItem(null, mouse.x, mouse.y).y);
        }
        onPositionChanged: mouse => { if (dragging) root.dragMoved(mapToItem(null, mouse.x, mouse.y).y); }
        onReleased: mouse => {
            if (!dragging)
                return;
            dragging = false;
            root.dragEnded(mapToItem(null, mouse.x, mouse.y).y);
        }
        onCanceled: { if (dragging) { dragging = false; root.dragEnded(-1); } }
    }
}
