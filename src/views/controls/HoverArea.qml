import QtQuick

// A clickable area whose hover selects: `pointed` comes only when the pointer
// moves over it. An item created under a resting pointer, or one a scrolling
// list slides under it, does not take the selection from the keyboard.
MouseArea {
    id: area

    signal pointed

    // The pointer's last place in the window while over the area; unknown
    // (-1, -1) from the moment it enters until its first position: the
    // position that comes with entering (mouseX is not yet updated when
    // `entered` is emitted) is where it rests, not a movement. This also
    // covers a page that covered this one going away over a resting pointer.
    property point lastScenePos: Qt.point(-1, -1)

    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    onEntered: lastScenePos = Qt.point(-1, -1)
    onExited: lastScenePos = Qt.point(-1, -1)
    onPositionChanged: mouse => {
        const p = mapToItem(null, mouse.x, mouse.y);
        const known = lastScenePos.x !== -1 || lastScenePos.y !== -1;
        if (p.x === lastScenePos.x && p.y === lastScenePos.y)
            return;
        lastScenePos = p;
        if (known && !pressed)
            area.pointed();
    }
}
