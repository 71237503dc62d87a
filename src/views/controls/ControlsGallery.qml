import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls

// Every shared control in its states (normal, disabled, invalid; hover and
// focus come from the mouse and the keyboard) and a launcher for each pop-up.
// Reached with the developer switch --controls-gallery; the screen tour pushes
// it over the home screen and takes its pictures here.
BackgroundWidget {
    id: gallery
    objectName: "controlsGallery"

    // Texts as a provider might send them: they must show as typed.
    readonly property string markupTitle: "<b>x</b>"
    readonly property string imageTitle: "<img src=\"http://127.0.0.1:9/x\">"
    property string searchEcho: ""

    component Section: Column {
        property string title
        spacing: 10
        width: flick.width - 60
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: parent.title
            color: "#32AEFB"
            font: AppFonts.textDarkTheme.titleLarge
        }
    }
    component Caption: Text {
        color: "#B3FFFFFF"
        font: AppFonts.textDarkTheme.bodySmall
    }

    Flickable {
        id: flick
        objectName: "galleryFlick"
        anchors.fill: parent
        contentHeight: sections.implicitHeight + 60
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        // Keeps the control with the keyboard focus in view.
        Connections {
            target: gallery.Window.window
            function onActiveFocusItemChanged() {
                const item = gallery.Window.window ? gallery.Window.window.activeFocusItem : null;
                if (!item || !flick.contentItem.contains(flick.contentItem.mapFromItem(item, 0, 0)))
                    return;
                const p = item.mapToItem(flick.contentItem, 0, 0);
                if (p.y < flick.contentY + 20)
                    flick.contentY = Math.max(0, p.y - 40);
                else if (p.y + item.height > flick.contentY + flick.height - 20)
                    flick.contentY = Math.min(flick.contentHeight - flick.height, p.y + item.height - flick.height + 40);
            }
        }

        Column {
            id: sections
            x: 30
            y: 30
            spacing: 30

            Section {
                title: "Pop-ups"
                Flow {
                    width: parent.width
                    spacing: 10
                    NormalBtn {
                        id: firstButton
                        objectName: "openToast"
                        title: "Toast"
                        focus: true
                        onClicked: PopupService.showToast("Added to favorite")
                    }
                    NormalBtn {
                        objectName: "openWideToast"
                        title: "Toast wider than the window"
                        btnWidth: 260
                        onClicked: PopupService.showToast("A toast asked for 5000 pixels stays inside the window", 5000, 80)
                    }
                    NormalBtn {
                        objectName: "openAlert"
                        title: "Dialog"
                        onClicked: PopupService.showAlertDialog(
                                       "A framed box: a click on the barrier or Escape closes it.\n" + gallery.markupTitle,
                                       gallery.imageTitle, 260, 520)
                    }
                    NormalBtn {
                        objectName: "openYesNo"
                        title: "Yes / no"
                        onClicked: PopupService.showYesNoAlertDialog(
                                       () => PopupService.showToast(AppLocalizations.texts.yes),
                                       AppLocalizations.texts.exit_description, AppLocalizations.texts.exit, 250,
                                       () => PopupService.showToast(AppLocalizations.texts.no))
                    }
                    NormalBtn {
                        objectName: "openLock"
                        title: "PIN"
                        onClicked: PopupService.showLockAlert(() => PopupService.showToast("PIN accepted"))
                    }
                    NormalBtn {
                        objectName: "openProgressing"
                        title: "Busy"
                        onClicked: {
                            PopupService.showProgressing();
                            busyTimer.restart();
                        }
                        Timer {
                            id: busyTimer
                            interval: 2500
                            onTriggered: PopupService.hideProgressing()
                        }
                    }
                    NormalBtn {
                        objectName: "openNoConnect"
                        title: "No connection"
                        btnWidth: 170
                        onClicked: noConnect.open()
                    }
                }
            }

            Section {
                title: "Language"
                Flow {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: [{code: "en", name: "English"}, {code: "ar", name: "العربية"},
                                {code: "he", name: "עברית"}, {code: "hi", name: "हिन्दी"}]
                        NormalBtn {
                            required property var modelData
                            objectName: "language-" + modelData.code
                            title: modelData.name
                            btnWidth: 120
                            color: AppLocalizations.language === modelData.code ? "#3341F4" : "#4DFFFFFF"
                            onClicked: MyApp.localization.selectLanguage(modelData.code)
                        }
                    }
                }
            }

            Section {
                title: "Buttons"
                Flow {
                    width: parent.width
                    spacing: 10
                    NormalBtn { objectName: "normalBtn"; title: AppLocalizations.texts.ok }
                    NormalBtn { title: AppLocalizations.texts.cancel; enabled: false }
                    NormalBtn {
                        title: "A long title that scrolls along inside its button"
                        btnWidth: 200
                    }
                    NormalBtn {
                        title: ""
                        btnWidth: 60
                        leading: Component { TintedIcon { name: "icon_settings.png"; color: "white"; width: 24; height: 24 } }
                    }
                    NormalBtn {
                        title: AppLocalizations.texts.search
                        iconPadding: 10
                        btnWidth: 170
                        leading: Component { TintedIcon { name: "icon_search.png"; color: "white"; width: 20; height: 20 } }
                    }
                    NormalBtn { title: gallery.markupTitle; objectName: "plainTitleBtn" }
                    CustomTextButton {
                        minimumWidth: 70
                        minimumHeight: 70
                        TintedIcon { name: "icon_home.png"; color: "white"; width: 40; height: 40 }
                    }
                    BackBtn {}
                    BackBtn { enabled: false }
                }
                Flow {
                    width: parent.width
                    spacing: 10
                    IconBtn { objectName: "iconBtn"; title: AppLocalizations.texts.live_tv; icon: "icon_live.png" }
                    IconBtn { title: AppLocalizations.texts.movies; icon: "icon_movie.png"; selected: true }
                    IconBtn { title: AppLocalizations.texts.series; icon: "icon_series.png"; enabled: false }
                    IconBtn { title: gallery.imageTitle; icon: "icon_catch_up.png" }
                    IconBtn { title: "Subtitle"; icon: "subtitle.png" }
                    IconBtn { title: "Audio"; icon: "audiotrack.png" }
                }
                Row {
                    spacing: 10
                    property bool on1: true
                    CheckItem { id: check1; width: 330; label: "Checked"; checked: parent.on1; onClicked: parent.on1 = !parent.on1 }
                    CheckItem { width: 330; label: "Disabled"; enabled: false }
                    CheckItem { width: 330; label: gallery.imageTitle; checked: true }
                }
            }

            Section {
                title: "Inputs"
                Flow {
                    width: parent.width
                    spacing: 20
                    NormalInputWidget { width: 320; label: "Name"; hint: "Playlist name" }
                    NormalInputWidget { width: 320; label: "Invalid"; text: "not an address"; valid: false }
                    NormalInputWidget { width: 320; label: "Disabled"; text: "read only"; enabled: false }
                }
                Flow {
                    width: parent.width
                    spacing: 20
                    LockInputWidget { width: 260 }
                    LockInputWidget { width: 260; text: "12"; valid: false }
                    SearchView {
                        objectName: "gallerySearch"
                        width: 320
                        initialText: "news"
                        onSearch: text => gallery.searchEcho = text
                    }
                    SearchView { width: 320; searchIconFirst: false; onSearch: text => {} }
                    Caption { text: "Searched: " + gallery.searchEcho; textFormat: Text.PlainText }
                }
                PinCodeWidget { width: 360; anchors.left: parent.left }
            }

            Section {
                title: "Indicators and pictures"
                Flow {
                    width: parent.width
                    spacing: 20
                    Column {
                        spacing: 6
                        TimeCounter {}
                        Caption { text: "TimeCounter" }
                    }
                    Column {
                        spacing: 6
                        LoadingWidget {}
                        Caption { text: "LoadingWidget" }
                    }
                    Column {
                        spacing: 6
                        Rectangle {
                            width: 200
                            height: 200
                            color: "#33FFFFFF"
                            clip: true
                            APILoadingWidget { anchors.centerIn: parent; scale: 0.4 }
                        }
                        Caption { text: "APILoadingWidget (scaled)" }
                    }
                    Column {
                        spacing: 6
                        LoadingGifWidget {}
                        Caption { text: "LoadingGifWidget" }
                    }
                    Column {
                        spacing: 6
                        NosignalWidget { width: 240; height: 135 }
                        Caption { text: "NosignalWidget" }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 20
                    DefaultImageWidget { width: 130; height: 190 }
                    DefaultImageWidget { width: 130; height: 190; error: true }
                    DefaultImageWidget {
                        width: 240; height: 135
                        placeholderImage: "live_def_image.png"
                        errorImage: "live_error.png"
                    }
                    DefaultImageWidget {
                        width: 240; height: 135
                        color: "transparent"
                        error: true
                        placeholderImage: "live_def_image.png"
                        errorImage: "live_error.png"
                        errorFit: "contain"
                    }
                    ContentDefaultImage { width: 240; height: 135 }
                    ContentDefaultImage { width: 240; height: 135; imageName: "default_user.png"; padding: 20 }
                    Rectangle {
                        width: 200; height: 290; color: "#333"
                        LikedWatchedWidget { width: parent.width; favourite: true; rating: "7.456"; showRating: true }
                    }
                    Rectangle {
                        width: 200; height: 290; color: "#333"
                        LikedWatchedWidget { width: parent.width; rating: "n/a"; showRating: true; large: true }
                    }
                    Rectangle {
                        width: 200; height: 290; color: "#333"
                        LikedWatchedWidget { width: parent.width; favourite: true }
                    }
                }
            }
        }
    }

    Component.onCompleted: Qt.callLater(() => firstButton.forceActiveFocus())

    // Arrows move between the controls as Tab does (a remote has no Tab);
    // fields keep left and right for their cursor.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp) {
            const step = event.key === Qt.Key_PageDown ? flick.height * 0.9 : -flick.height * 0.9;
            flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, flick.contentY + step));
            event.accepted = true;
            return;
        }
        const item = Window.window ? Window.window.activeFocusItem : null;
        if (!item)
            return;
        const rtl = LayoutMirroring.enabled;
        const forward = event.key === Qt.Key_Down || event.key === (rtl ? Qt.Key_Left : Qt.Key_Right);
        const backward = event.key === Qt.Key_Up || event.key === (rtl ? Qt.Key_Right : Qt.Key_Left);
        if (!forward && !backward)
            return;
        const next = item.nextItemInFocusChain(forward);
        if (next) {
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
            event.accepted = true;
        }
    }

    NoConnectView {
        id: noConnect
        onRetry: PopupService.showToast(AppLocalizations.texts.reload)
    }
}
