import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Playlists

// The playlists section: the device's playlists and an add row on the left,
// how to manage them on the portal's website on the right.
FocusScope {
    id: root
    objectName: "playlistScreen"

    // The home screen's controller (null when shown on its own).
    property var home: null
    readonly property bool large: width > 1400 && height > 800
    readonly property alias controller: playlists
    readonly property alias actionDialog: actions
    readonly property alias editorDialog: editorBox

    focus: true
    LayoutMirroring.enabled: ControlText.isRightToLeft(AppLocalizations.language)
    LayoutMirroring.childrenInherit: true

    PlaylistScreenController {
        id: playlists
        onHomeRequested: Navigation.showSection(0) // home
        onActionsRequested: row => actions.openFor(row)
        onEditorRequested: (row, title) => editorBox.openFor(row, title)
        onRestartRequested: root.restart()
    }

    Keys.onPressed: event => {
        if (playlists.handleKey(event.key))
            event.accepted = true;
    }

    Item {
        width: Math.min(root.width, 1920)
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter

        Column {
            id: left
            x: 40
            y: 30
            width: parent.width * 5 / 8 - 50
            height: parent.height - 50
            spacing: 30

            ListView {
                id: list
                objectName: "playlistList"
                width: parent.width
                height: Math.min(contentHeight + 16, parent.height - notes.height - 30)
                spacing: 15
                clip: true
                // Room for the current playlist's badge over the corner.
                topMargin: 16
                rightMargin: 16
                model: MyApp.playlists ? MyApp.playlists.playlists : null
                currentIndex: playlists.selectedIndex < playlists.playlistCount ? playlists.selectedIndex : -1
                boundsBehavior: Flickable.StopAtBounds
                delegate: PlaylistItem {
                    required property int index
                    required property string name
                    required property bool selected
                    objectName: "playlistRow" + index
                    width: ListView.view.width - 16
                    title: name
                    isCurrent: selected
                    isFocused: playlists.selectedIndex === index
                    onHovered: playlists.selectedIndex = index
                    onClicked: {
                        playlists.selectedIndex = index;
                        playlists.click();
                    }
                }
                footer: Item {
                    width: ListView.view.width - 16
                    height: 105
                    PlaylistItem {
                        objectName: "addPlaylistRow"
                        y: 15
                        width: parent.width
                        isAddRow: true
                        isFocused: playlists.selectedIndex === playlists.playlistCount
                        onHovered: playlists.selectedIndex = playlists.playlistCount
                        onClicked: {
                            playlists.selectedIndex = playlists.playlistCount;
                            playlists.click();
                        }
                    }
                }
                onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
            }
            Column {
                id: notes
                width: parent.width
                spacing: 10
                Text {
                    width: parent.width - 100
                    text: AppLocalizations.texts.notification_title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: "white"
                    font: AppFonts.textDarkTheme.titleLarge
                }
                Text {
                    width: parent.width
                    text: AppLocalizations.texts.notification_body
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeight: 1.5
                    color: "#B3FFFFFF"
                    font: AppFonts.textDarkTheme.bodyMedium
                }
            }
        }

        Column {
            id: right
            x: parent.width * 5 / 8 + 50
            y: root.large ? 200 : 50
            width: parent.width * 3 / 8 - 100
            spacing: 10

            NormalBtn {
                objectName: "openWebsite"
                width: parent.width
                btnWidth: parent.width - 10
                btnHeight: 40
                radius: 4
                color: "#32AEFB"
                title: AppLocalizations.texts.open_website
                onClicked: playlists.openWebsite()
            }
            CustomTextButton {
                objectName: "websiteAddress"
                minimumWidth: websiteText.implicitWidth + 30
                minimumHeight: 40
                onClicked: playlists.openWebsite()
                Text {
                    id: websiteText
                    text: playlists.websiteAddress
                    textFormat: Text.PlainText
                    color: "#32AEFB"
                    font: AppFonts.textDarkTheme.bodyMedium
                }
            }
            Text {
                width: parent.width
                text: AppLocalizations.texts.to_add_manage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "white"
                font: AppFonts.textDarkTheme.bodyMedium
            }
            DeviceRow {
                icon: "device.png"
                label: AppLocalizations.texts.mac_address
                value: playlists.macAddress
                copyMessage: "Copied MAC address"
                objectName: "macRow"
                width: parent.width
            }
            DeviceRow {
                icon: "key.png"
                label: AppLocalizations.texts.device_key
                value: playlists.deviceKey
                copyMessage: "Copied Device Key"
                objectName: "deviceKeyRow"
                width: parent.width
            }
        }
    }

    component DeviceRow: Item {
        id: deviceRow
        property string icon
        property string label
        property string value
        property string copyMessage
        height: 70
        Rectangle {
            id: badge
            width: 60
            height: 60
            radius: 30
            anchors.verticalCenter: parent.verticalCenter
            color: "#1AFFFFFF"
            TintedIcon { anchors.centerIn: parent; width: 35; height: 35; name: deviceRow.icon; color: "white" }
        }
        Column {
            anchors.left: badge.right
            anchors.leftMargin: 15
            anchors.right: copyButton.left
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                text: deviceRow.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "#B3FFFFFF"
                font: AppFonts.textDarkTheme.bodyMedium
            }
            Text {
                width: parent.width
                text: deviceRow.value
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font: AppFonts.textDarkTheme.titleLarge
            }
        }
        CustomTextButton {
            id: copyButton
            objectName: deviceRow.objectName + "Copy"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            minimumWidth: 60
            minimumHeight: 60
            onClicked: playlists.copy(deviceRow.value, deviceRow.copyMessage)
            TintedIcon { width: 15; height: 15; name: "copy.svg"; color: "#B3FFFFFF" }
        }
    }

    // Connect, Edit, Delete for one playlist.
    DialogBox {
        id: actions
        objectName: "playlistActions"
        property int row: -1
        barrier: "#DE000000"
        width: 300
        height: 300
        Column {
            anchors.centerIn: parent
            spacing: 10
            NormalBtn {
                id: connectButton
                objectName: "connectButton"
                btnWidth: 220
                title: AppLocalizations.texts.connect
                focus: true
                onClicked: { const r = actions.row; actions.close(); playlists.connectTo(r); }
                KeyNavigation.down: editButton
                KeyNavigation.tab: editButton
            }
            NormalBtn {
                id: editButton
                objectName: "editButton"
                btnWidth: 220
                title: AppLocalizations.texts.edit
                onClicked: { const r = actions.row; actions.close(); playlists.edit(r); }
                KeyNavigation.down: deleteButton
                KeyNavigation.up: connectButton
                KeyNavigation.tab: deleteButton
            }
            NormalBtn {
                id: deleteButton
                objectName: "deleteButton"
                btnWidth: 220
                title: AppLocalizations.texts["delete"]
                onClicked: { const r = actions.row; actions.close(); playlists.remove(r); }
                KeyNavigation.up: editButton
                KeyNavigation.tab: connectButton
            }
        }
        function openFor(r) {
            row = r;
            open();
            connectButton.forceActiveFocus();
        }
    }

    // The editor in a framed dialog.
    DialogBox {
        id: editorBox
        objectName: "playlistEditor"
        property string title
        property string playlistId
        width: 500
        height: Math.min(520, root.Window.height > 0 ? root.Window.height - 20 : 520)
        Column {
            width: editorBox.width
            topPadding: 10
            Text {
                id: editorTitle
                x: 15
                width: parent.width - 30
                topPadding: 15
                text: editorBox.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font: AppFonts.textDarkTheme.headlineSmall
            }
            Item { width: 1; height: 10 }
            Loader {
                id: editorLoader
                x: 30
                width: parent.width - 60
                height: editorBox.height - editorTitle.height - 40
                active: editorBox.visible
                focus: true
                sourceComponent: EditPlaylistWidget {
                    playlistId: editorBox.playlistId
                    onDone: editorBox.close()
                    onRestart: { editorBox.close(); root.restart(); }
                }
            }
        }
        function openFor(r, t) {
            const model = MyApp.playlists ? MyApp.playlists.playlists : null;
            playlistId = r >= 0 && model ? model.data(model.index(r, 0), PlayListListModel.IdRole) : "";
            title = t;
            open();
        }
    }

    // While a playlist connects: the spinner over the whole window, which
    // takes every click and key until the home tiles come back.
    Popup {
        id: connectingBox
        objectName: "connectingOverlay"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        visible: playlists.connecting
        background: Rectangle { color: "#8A000000" }
        Overlay.modal: Item {}
        APILoadingWidget { anchors.centerIn: parent }
    }

    // No playlist is left, or the demo playlist was replaced: sign in again.
    function restart() {
        Navigation.restart();
    }

    Component.onCompleted: Qt.callLater(() => {
        playlists.selectedIndex = Math.max(0, MyApp.playlists ? MyApp.playlists.selectedIndex : 0);
        if (!actions.visible && !editorBox.visible)
            root.forceActiveFocus();
    })
}
