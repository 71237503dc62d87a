import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Search

// The sort menu of the results: added, provider order, rating, A-Z, Z-A.
// The label is the option in use.
Rectangle {
    id: button

    property int current: 0
    readonly property var keys: ["order_by_added", "order_by_number", "order_by_rating", "sort_a_z", "sort_z_a"]
    signal chosen(int index)

    implicitWidth: content.implicitWidth + 30
    implicitHeight: 44
    radius: 6
    color: mouse.containsMouse ? "#1AFFFFFF" : "#05FFFFFF"

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 10
        TintedIcon { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; name: "order_by.png"; color: "white" }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: AppLocalizations.texts[button.keys[button.current]] ?? ""
            textFormat: Text.PlainText
            color: "white"
            // No letter spacing: with it a right-to-left label lost its glyphs.
            font.family: AppFonts.family
            font.pixelSize: 16
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: menu.popup(0, button.height)
    }
    Menu {
        id: menu
        objectName: "sortMenu"
        Repeater {
            model: button.keys.length
            MenuItem {
                required property int index
                text: AppLocalizations.texts[button.keys[index]] ?? ""
                palette.windowText: index === button.current ? "#32AEFB" : "white"
                onTriggered: button.chosen(index)
            }
        }
    }
}
