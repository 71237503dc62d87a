import QtQuick

// A clickable area whose hover selects: `pointed` comes only when the pointer
// moves over it. An item created under a resting pointer, or one a scrolling
// list slides under it, does not take the selection from the keyboard.
MouseArea {
    id: area

    signal pointed

    // The pointer's last place in the window while over the area.
    property point lastScenePos: Qt.point(-1, -1)

    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    onEntered: lastScenePos = mapToItem(null, mouseX, mouseY)
    onExited: lastScenePos = Qt.point(-1, -1)
    onPositionChanged: mouse => {
        const p = mapToItem(null, mouse.x, mouse.y);
        if (p.x === lastScenePos.x && p.y === lastScenePos.y)
            return;
        lastScenePos = p;
        if (!pressed)
            area.pointed();
    }
}
