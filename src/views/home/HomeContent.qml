import QtQuick
import QtQuick.Window
import Vantoro
import Vantoro.Controls

// The home section: four tiles (live TV, films, series, catch-up) and, under
// them, the account's expiry and the version. The tiles are reached with Tab
// from the header and move with the arrows; Up returns to the header.
FocusScope {
    id: content
    objectName: "homeContent"

    property var home: null
    readonly property bool large: Window.width > 1400 && Window.height > 800
    readonly property real pad: large ? 50 : 20
    readonly property real gap: large ? 30 : 20

    readonly property var tiles: [
        { code: 2, key: "live_tv", top: "#FC0601", bottom: "#A50C11", icon: "icon_live.png", tint: "#B20D13", name: "tile-live" },
        { code: 4, key: "movies", top: "#E0B206", bottom: "#91730B", icon: "icon_movie.png", tint: "#91730B", name: "tile-movies" },
        { code: 5, key: "series", top: "#FC01D9", bottom: "#B30069", icon: "icon_series.png", tint: "#B30069", name: "tile-series" },
        { code: 3, key: "catch_up", top: "#1EFB00", bottom: "#186F05", icon: "icon_catch_up.png", tint: "#186F05", name: "tile-catchup" }
    ]

    // Tab past the header's last button lands here (the tiles take no part
    // in the window's Tab chain: Tab from a tile goes back to the header).
    function focusFirst() {
        const first = tileRepeater.itemAt(0);
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason);
    }

    function open(code) {
        Navigation.showSection(code);
    }

    Row {
        id: row
        readonly property real rowWidth: Math.min(1280, content.width - 2 * content.pad)
        readonly property real tileWidth: (rowWidth - 3 * content.gap) / 4
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -info.height / 2
        spacing: content.gap

        Repeater {
            id: tileRepeater
            model: content.tiles

            Item {
                id: tile
                required property var modelData
                required property int index
                objectName: modelData.name
                width: row.tileWidth
                height: 340
                readonly property bool hovered: mouse.containsMouse

                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
                        // The row is drawn right to left in a mirrored layout.
                        const forward = (event.key === Qt.Key_Right) !== ControlText.isRightToLeft(AppLocalizations.language);
                        const next = tileRepeater.itemAt(index + (forward ? 1 : -1));
                        if (next) {
                            event.accepted = true;
                            next.forceActiveFocus(Qt.TabFocusReason);
                        }
                        return;
                    }
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        event.accepted = true;
                        content.open(modelData.code);
                    } else if (event.key === Qt.Key_Up && content.home) {
                        event.accepted = true;
                        content.home.focusHeader();
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    border.width: tile.hovered ? 4 : 0
                    border.color: "white"
                    gradient: Gradient {
                        GradientStop { position: 0; color: tile.modelData.top }
                        GradientStop { position: 1; color: tile.modelData.bottom }
                    }
                }
                Column {
                    anchors.centerIn: parent
                    spacing: 25
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, tile.width - 20)
                        text: AppLocalizations.texts[tile.modelData.key]
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "white"
                        font.family: AppFonts.family
                        font.pixelSize: 35
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 150
                        height: 150
                        radius: 75
                        color: "white"
                        TintedIcon {
                            anchors.centerIn: parent
                            name: tile.modelData.icon
                            width: 30
                            height: 30
                            color: tile.modelData.tint
                        }
                    }
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: content.open(tile.modelData.code)
                }
                FocusRing { target: tile; targetRadius: 10 }
            }
        }
    }

    Item {
        id: info
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: content.pad
        height: expiry.height

        component InfoLine: Row {
            property string label
            property string value
            Text {
                text: parent.label + ": "
                textFormat: Text.PlainText
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 25
            }
            Text {
                text: parent.value
                textFormat: Text.PlainText
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 25
                font.weight: Font.Bold
            }
        }
        InfoLine {
            id: expiry
            objectName: "homeExpiry"
            anchors.left: parent.left
            label: AppLocalizations.texts.expiration
            value: content.home ? content.home.expiryText : ""
        }
        InfoLine {
            objectName: "homeVersion"
            anchors.right: parent.right
            label: AppLocalizations.texts.version
            value: content.home ? content.home.appVersion : ""
        }
    }
}
