import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Playlists

// One row of the playlists list: the add row or a playlist, the current one
// with a green check badge.
Rectangle {
    id: row

    property string title
    property bool isCurrent: false
    property bool isFocused: false
    property bool isAddRow: false

    signal hovered
    signal clicked

    height: 90
    radius: 10
    color: "#1AFFFFFF"
    border.width: 2
    border.color: isFocused ? "white" : "transparent"

    Row {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 15
        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: row.isAddRow ? 50 : 60
            height: width
            name: row.isAddRow ? "plus.svg" : "list.svg"
            color: row.isAddRow ? "white" : "#FFC107"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 90
            text: row.isAddRow ? AppLocalizations.texts.add_playlist : row.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: AppFonts.family
            font.pixelSize: 25
            font.bold: true
            color: row.isFocused ? "#FFC107" : "white"
        }
    }
    Rectangle {
        visible: row.isCurrent
        objectName: "currentBadge"
        width: 30
        height: 30
        radius: 15
        x: parent.width - width / 2 - 4
        y: -height / 2 + 4
        color: "black"
        border.width: 1.5
        border.color: "#4CAF50"
        TintedIcon { anchors.centerIn: parent; width: 18; height: 18; name: "check.svg"; color: "#4CAF50" }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: row.hovered()
        onClicked: row.clicked()
    }
}
