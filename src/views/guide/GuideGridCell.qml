import QtQuick
import Vantoro
import Vantoro.Controls

// One programme of the guide grid: its title and times, lit when focused,
// blue while on air, dimmed once over (with the catch-up clock when it can be
// played back). An empty cell stands for a channel without a guide here.
Rectangle {
    id: root

    property string title
    property string timeText
    property bool onAir: false
    property bool past: false
    property bool archived: false
    property bool focused: false
    property bool empty: false

    signal clicked

    radius: 4
    color: focused ? "white" : onAir ? "#4D32AEFB" : past ? "#33000000" : "#1AFFFFFF"
    border.width: 1
    border.color: "#33FFFFFF"
    clip: true
    readonly property color textColor: focused ? "black" : onAir ? "#72C6FA" : past ? "#99FFFFFF" : "white"

    Text {
        objectName: "cellTitle"
        x: 10
        y: 6
        width: root.width - 20 - (clock.visible ? clock.width + 4 : 0)
        textFormat: Text.PlainText
        text: root.empty ? "-" : root.title
        elide: Text.ElideRight
        maximumLineCount: 1
        color: root.textColor
        font.family: AppFonts.family
        font.pixelSize: 17
        font.weight: root.focused ? Font.Bold : Font.Medium
    }
    Text {
        x: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        width: root.width - 20
        visible: !root.empty && root.width > 90
        textFormat: Text.PlainText
        text: root.timeText
        elide: Text.ElideRight
        color: root.textColor
        opacity: 0.8
        font.family: AppFonts.family
        font.pixelSize: 13
    }
    TintedIcon {
        id: clock
        visible: root.archived && root.width > 60
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: 8
        width: 16
        height: 16
        name: "epg_icon.svg"
        color: root.textColor
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
