import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Settings
import Vantoro.Player

// The settings section: twelve entries in three columns. Each opens a panel
// in a dialog or runs an action; the keys follow the controller's rules.
FocusScope {
    id: root
    objectName: "settingScreen"

    // The home screen's controller (null when shown on its own).
    property var home: null
    readonly property bool large: width > 1400 && height > 800
    readonly property alias controller: settings
    readonly property alias panelDialog: dialog

    focus: true
    LayoutMirroring.enabled: ControlText.isRightToLeft(AppLocalizations.language)
    LayoutMirroring.childrenInherit: true

    SettingController {
        id: settings
        onPanelRequested: entry => dialog.openPanel(entry)
        onChangePlaylistRequested: Navigation.showSection(8) // playlists
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape)
            return;
        // Below the last entry: the guide addresses button.
        if (event.key === Qt.Key_Down && settings.focusedIndex === settings.titleKeys.length - 1) {
            event.accepted = true;
            settings.focusedIndex = -1;
            guideSourcesButton.forceActiveFocus();
            return;
        }
        if (settings.handleKey(event.key))
            event.accepted = true;
    }

    Item {
        id: frame
        width: Math.min(root.width, 1920)
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter

        Grid {
            id: grid
            objectName: "settingsGrid"
            x: 30
            y: 30
            columns: 3
            spacing: 10
            readonly property real cellWidth: (frame.width - 60 - 2 * spacing) / 3
            readonly property real cellHeight: Math.min(cellWidth / 3,
                                                        (frame.height - 60 - 3 * spacing - guideSourcesButton.height - 10) / 4)

            Repeater {
                model: settings.titleKeys.length
                delegate: Item {
                    id: tile
                    objectName: "settingEntry" + index
                    required property int index
                    readonly property bool focused: settings.focusedIndex === index
                    width: grid.cellWidth
                    height: grid.cellHeight

                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        border.width: 2
                        border.color: "white"
                        color: "transparent"
                        gradient: tile.focused ? highlight : null
                        Gradient {
                            id: highlight
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#32AEFB" }
                            GradientStop { position: 1; color: "#3341F4" }
                        }
                    }
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 2 * (root.large ? 30 : 20)
                        spacing: 8
                        TintedIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            height: root.large ? 60 : 45
                            width: height
                            name: settings.icons[tile.index]
                            color: tile.focused ? "black" : "white"
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: AppLocalizations.texts[settings.titleKeys[tile.index]] ?? ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: AppFonts.family
                            font.pixelSize: root.large ? 30 : 25
                            font.weight: Font.Medium
                            color: tile.focused ? "black" : "white"
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onEntered: settings.focusedIndex = tile.index
                        onExited: if (settings.focusedIndex === tile.index) settings.focusedIndex = -1
                        onClicked: settings.activate(tile.index)
                    }
                }
            }
        }
    }

    // The playlist's extra guide addresses (a panel of its own).
    NormalBtn {
        id: guideSourcesButton
        objectName: "guideSourcesButton"
        x: frame.x + 30
        y: grid.y + grid.height + 10
        btnWidth: 260
        btnHeight: 40
        radius: 6
        title: AppLocalizations.texts.epg + " · URL"
        leading: Component {
            TintedIcon { width: 24; height: 24; name: "epg_icon.svg" }
        }
        onClicked: dialog.openGuideSources()
        Keys.onUpPressed: {
            settings.focusedIndex = settings.titleKeys.length - 1;
            root.forceActiveFocus();
        }
    }

    // The panels: one framed dialog whose content is the panel of the entry.
    DialogBox {
        id: dialog
        objectName: "settingsPanel"
        property string title
        property int entry: -1
        topMargin_: 10
        onClosed: {
            entry = -1;
            root.forceActiveFocus();
        }

        Column {
            width: dialog.width
            height: dialog.height
            topPadding: 10
            bottomPadding: 10
            Text {
                id: dialogTitle
                x: 15
                width: parent.width - 30
                topPadding: 15
                text: dialog.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 20
                font.weight: Font.Medium
            }
            Item { width: 1; height: 10 }
            Loader {
                id: panelLoader
                objectName: "panelLoader"
                x: 15
                width: parent.width - 30
                height: parent.height - dialogTitle.height - 50
                focus: true
                active: dialog.entry >= 0
                sourceComponent: {
                    switch (dialog.entry) {
                    case SettingController.ParentControl: return pinPanel;
                    case SettingController.Language: return languagePanel;
                    case SettingController.HideLive:
                    case SettingController.HideMovies:
                    case SettingController.HideSeries: return lockedPanel;
                    case SettingController.ClearHistory: return clearPanel;
                    case SettingController.LiveSort: return sortPanel;
                    case SettingController.TimeFormat: return timePanel;
                    case SettingController.Automatic: return automaticPanel;
                    case SettingController.Subtitles: return subtitlePanel;
                    case dialog.guideSourcesEntry: return guideSourcesPanel;
                    }
                    return null;
                }
                onLoaded: item.forceActiveFocus()
            }
        }

        // The guide addresses panel is not one of the grid's entries.
        readonly property int guideSourcesEntry: 100
        function openGuideSources() {
            title = AppLocalizations.texts.epg;
            height = Math.min(560, root.Window.height > 0 ? root.Window.height - 20 : 560);
            width = 700;
            entry = guideSourcesEntry;
            open();
        }
        // Title key, height and width of each panel's dialog.
        function openPanel(e) {
            const sizes = {};
            sizes[SettingController.ParentControl] = ["parent_control", 500, 500];
            sizes[SettingController.Language] = ["change_language", 600, 600];
            sizes[SettingController.HideLive] = ["hide_live_category", 530, 600];
            sizes[SettingController.HideMovies] = ["hide_movie_category", 530, 600];
            sizes[SettingController.HideSeries] = ["hide_series_category", 530, 600];
            sizes[SettingController.ClearHistory] = ["clear_history", 370, 600];
            sizes[SettingController.LiveSort] = ["live_sort", 370, 600];
            sizes[SettingController.TimeFormat] = ["time_format", 330, 450];
            sizes[SettingController.Automatic] = ["automatic", 400, 550];
            sizes[SettingController.Subtitles] = ["subtitle_settings", 680, 540];
            const s = sizes[e];
            if (!s)
                return;
            title = AppLocalizations.text(s[0]);
            height = Math.min(s[1], root.Window.height > 0 ? root.Window.height - 20 : s[1]);
            width = s[2];
            entry = e;
            open();
        }
    }

    Component {
        id: pinPanel
        PinChangeView { onDone: dialog.close() }
    }
    Component {
        id: languagePanel
        ChoicePanelView {
            kind: SettingsChoicePanel.Language
            onDone: dialog.close()
        }
    }
    Component {
        id: lockedPanel
        LockedCategoriesView {
            kind: dialog.entry === SettingController.HideLive ? Enums.ContentsType.channel
                : dialog.entry === SettingController.HideMovies ? Enums.ContentsType.movie
                : Enums.ContentsType.series
            onDone: dialog.close()
        }
    }
    Component {
        id: clearPanel
        ChoicePanelView {
            kind: SettingsChoicePanel.ClearHistory
            onDone: dialog.close()
        }
    }
    Component {
        id: sortPanel
        ChoicePanelView {
            kind: SettingsChoicePanel.LiveSort
            onDone: dialog.close()
        }
    }
    Component {
        id: timePanel
        ChoicePanelView {
            kind: SettingsChoicePanel.TimeFormat
            onDone: dialog.close()
        }
    }
    Component {
        id: automaticPanel
        ChoicePanelView {
            kind: SettingsChoicePanel.UpdatePeriod
            onDone: dialog.close()
        }
    }
    Component {
        id: guideSourcesPanel
        GuideSourcesView { onDone: dialog.close() }
    }
    Component {
        id: subtitlePanel
        SubtitleStyleView { onClosed: dialog.close() }
    }

    // The first entry takes the focus when the screen opens (at once: a
    // deferred call could reach a screen the user has already left).
    Component.onCompleted: {
        settings.focusedIndex = 0;
        root.forceActiveFocus();
    }
}
