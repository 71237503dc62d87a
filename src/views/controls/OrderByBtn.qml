import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls

// The sort menu of the films, series and search screens: the current
// ordering's label; the dark list of the orderings opens below it, the one in
// use marked.
FocusScope {
    id: root

    // Text keys of the options, in option order.
    property var keys: []
    property int current: 0

    signal chosen(int index)

    implicitWidth: button.width
    implicitHeight: 44
    activeFocusOnTab: true

    function open() { menu.open(); }

    Rectangle {
        id: button
        objectName: "orderByButton"
        width: row.implicitWidth + 24
        height: parent.height
        radius: 6
        color: mouse.containsMouse ? "#1AFFFFFF" : "#05FFFFFF"
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            TintedIcon { name: "order_by.png"; color: "white"; width: 22; height: 22; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "orderByLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: AppLocalizations.revision >= 0 ? AppLocalizations.text(root.keys[root.current] || "") : ""
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 16
            }
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.open()
        }
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true;
            root.open();
        }
    }
    FocusRing { target: button; targetRadius: 6; shown: root.activeFocus }

    Menu {
        id: menu
        objectName: "orderByMenu"
        y: button.height
        x: button.width - width
        // The keys come back to the button, not to nothing (a page opened
        // next takes the focus only from its screen).
        onClosed: root.forceActiveFocus()
        Repeater {
            model: root.keys
            MenuItem {
                id: option
                required property int index
                required property string modelData
                objectName: "orderByOption" + index
                text: AppLocalizations.revision >= 0 ? AppLocalizations.text(modelData) : ""
                palette.windowText: index === root.current ? "#32AEFB" : "white"
                readonly property bool inUse: index === root.current
                contentItem: Item {
                    implicitWidth: optionLabel.implicitWidth + 34
                    implicitHeight: Math.max(optionLabel.implicitHeight, 20)
                    Text {
                        id: optionLabel
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: option.text
                        color: option.inUse ? "#32AEFB" : "white"
                        font.family: AppFonts.family
                        font.pixelSize: 16
                    }
                    TintedIcon {
                        objectName: "orderByMark"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        visible: option.inUse
                        name: "check.svg"
                        color: "#32AEFB"
                    }
                }
                background: Rectangle { color: option.highlighted ? "#333333" : "#1E1E1E" }
                onTriggered: {
                    root.current = index;
                    root.chosen(index);
                }
            }
        }
    }
}
