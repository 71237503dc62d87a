import QtQuick
import QtQuick.Window
import Vantoro
import Vantoro.Controls

// The frameless window's title-bar buttons: minimise, maximise or restore,
// close. The middle one follows the window's state, whoever changed it (a
// double click on the title bar, the window manager, a keyboard shortcut).
Row {
    id: root

    readonly property var window: Window.window
    readonly property bool maximized: window !== null && window.visibility === Window.Maximized

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    component TitleButton: FocusScope {
        id: button
        property string icon
        property var colors: AppTheme.buttonColors
        readonly property bool hovered: area.containsMouse
        signal clicked
        width: 50
        height: 50
        activeFocusOnTab: true
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true;
                button.clicked();
            }
        }
        Rectangle {
            anchors.fill: parent
            color: area.pressed ? button.colors.mouseDown : button.hovered ? button.colors.mouseOver : "transparent"
        }
        TintedIcon {
            anchors.centerIn: parent
            width: 18
            height: 18
            name: button.icon
            color: area.pressed ? button.colors.iconMouseDown
                                : button.hovered ? button.colors.iconMouseOver : button.colors.iconNormal
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.clicked()
        }
        FocusRing { target: button; targetRadius: 0; anchors.margins: 2 }
    }

    TitleButton {
        objectName: "minimizeButton"
        icon: "window_minimize.svg"
        onClicked: root.window.showMinimized()
    }
    TitleButton {
        objectName: "maximizeButton"
        icon: root.maximized ? "window_restore.svg" : "window_maximize.svg"
        onClicked: root.maximized ? root.window.showNormal() : root.window.showMaximized()
    }
    TitleButton {
        objectName: "closeButton"
        icon: "window_close.svg"
        colors: AppTheme.closeButtonColors
        onClicked: root.window.close()
    }
}
