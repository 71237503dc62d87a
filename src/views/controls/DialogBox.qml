import QtQuick
import QtQuick.Controls
import Vantoro.Controls

// A modal box centred on the window over a dark barrier. It keeps the
// keyboard focus inside while open (Tab cycles through its own controls) and
// hands it back to whatever held it before when it closes.
Popup {
    id: box

    property color barrier: "#EA000000"
    property color fill: "#3D3D3D"
    property color borderColor: "white"
    property real borderWidth: 1.5
    property real topMargin_: 10
    property bool closeOnBarrier: true
    property Item returnFocusTo: null

    parent: Overlay.overlay
    modal: true
    focus: true
    anchors.centerIn: parent
    padding: 0
    closePolicy: closeOnBarrier ? (Popup.CloseOnPressOutside | Popup.CloseOnEscape) : Popup.NoAutoClose

    Overlay.modal: Rectangle { color: box.barrier }

    background: Rectangle {
        color: box.fill
        radius: 8
        border.width: box.borderWidth
        border.color: box.borderColor
    }

    onAboutToShow: returnFocusTo = parent && parent.Window.window ? parent.Window.window.activeFocusItem : null
    onClosed: {
        if (returnFocusTo)
            returnFocusTo.forceActiveFocus();
        returnFocusTo = null;
    }
}
