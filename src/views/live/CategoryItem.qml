import QtQuick
import Vantoro
import Vantoro.Controls

// A category row: the selection bar, the name and the number of items. The
// application's own rows carry their localized names.
Item {
    id: root

    property string categoryId
    property string title
    property int itemCount: 0
    property bool selected: false
    // The selected row drawn as focused (the catch-up screen's category column).
    property bool highlight: false
    readonly property bool hovered: mouse.containsMouse
    readonly property string displayName: {
        const t = AppLocalizations.texts;
        switch (categoryId) {
        case "all": return t.all;
        case "recent": return t.recently_viewed;
        case "continue-watching": return t.resume_to_watch;
        case "favorites": return t.favorite;
        default: return title;
        }
    }

    // The row can be picked up by a long press and dragged (the list's own
    // categories, not the specials at its head).
    property bool draggable: false

    signal clicked
    // Scene y of the pointer while the row is dragged; -1 when a drag is cancelled.
    signal dragStarted(real sceneY)
    signal dragMoved(real sceneY)
    signal dragEnded(real sceneY)

    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        visible: root.hovered || root.highlight
        color: "white"
    }
    Rectangle {
        objectName: "selectionBar"
        visible: root.selected
        // At the start of the row (the right in a right-to-left language).
        anchors.left: parent.left
        width: 5
        height: parent.height
        color: "#32AEFB"
    }
    readonly property color textColor: root.hovered || root.highlight ? "black"
                                       : root.selected ? "#5BBEFB" : "#99FFFFFF"
    readonly property font rowFont: Qt.font({ family: AppFonts.family, pixelSize: 18,
                                              weight: root.selected ? Font.Bold : Font.Medium })
    Item {
        id: nameBox
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.right: count.left
        anchors.rightMargin: 10
        height: parent.height
        Text {
            id: plain
            visible: !marquee.active
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.displayName
            color: root.textColor
            font: root.rowFont
        }
        Loader {
            id: marquee
            // Only a title that does not fit scrolls.
            active: (root.selected || root.hovered) && plain.implicitWidth > nameBox.width
            anchors.fill: parent
            sourceComponent: Marquee {
                text: root.displayName
                color: root.textColor
                font: root.rowFont
            }
        }
    }
    Text {
        id: count
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.itemCount
        color: root.textColor
        font.family: AppFonts.family
        font.pixelSize: 16
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        pressAndHoldInterval: 500
        property bool dragging: false
        // The row keeps the pointer until the drop: the list must not take it
        // over to scroll.
        preventStealing: dragging
        onClicked: if (!dragging) root.clicked()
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
