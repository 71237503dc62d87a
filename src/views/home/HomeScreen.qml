import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Vantoro
import Vantoro.Controls
import Vantoro.Home
import Vantoro.Live
import Vantoro.Vod
import Vantoro.Search
import Vantoro.Settings
import Vantoro.Playlists

// The main page: the header over a body that shows one section screen. Pages
// a section opens go on the window's stack over this screen (Navigation), so
// the section is found as it was left. The rules live in HomeController; this
// file draws them, makes the body and forwards the keys the body leaves
// unhandled.
BackgroundWidget {
    id: screen
    objectName: "homeScreen"

    readonly property alias controller: homeController
    readonly property Item body: body.current
    readonly property bool large: Window.width > 1400 && Window.height > 800

    HomeController {
        id: homeController
        active: screen.StackView.view ? screen.StackView.status === StackView.Active : screen.visible
    }

    // The section screens by section code.
    Component { id: homeContent; HomeContent {} }
    Component { id: searchScreen; SearchScreen {} }
    Component { id: channelsScreen; ChannelsScreen {} }
    Component { id: replyScreen; ReplyScreen {} }
    Component { id: moviesScreen; ContentsScreen { contentType: Enums.ContentsType.movie } }
    Component { id: seriesScreen; ContentsScreen { contentType: Enums.ContentsType.series } }
    Component { id: settingScreen; SettingScreen {} }
    Component { id: playlistScreen; PlaylistScreen {} }
    readonly property var sectionScreens: [homeContent, searchScreen, channelsScreen, replyScreen, moviesScreen,
                                           seriesScreen, settingScreen, null, playlistScreen]

    // True when a control inside the body (not the body's own root) holds the
    // keyboard focus: the arrows are then the body's.
    function bodyHoldsFocus() {
        const focused = screen.Window.window ? screen.Window.window.activeFocusItem : null;
        const page = body.current;
        if (!focused || !page || focused === page)
            return false;
        for (let p = focused.parent; p; p = p.parent) {
            if (p === page)
                return true;
        }
        return false;
    }

    FocusScope {
        id: keyListener
        objectName: "homeKeyListener"
        anchors.fill: parent
        focus: true

        Keys.onPressed: event => {
            let key = event.key;
            // The header is drawn mirrored in a right-to-left language.
            if ((key === Qt.Key_Left || key === Qt.Key_Right) && ControlText.isRightToLeft(AppLocalizations.language))
                key = key === Qt.Key_Left ? Qt.Key_Right : Qt.Key_Left;
            if (homeController.pressKey(key, header.visible ? header.focusedCode() : -1, screen.bodyHoldsFocus()))
                event.accepted = true;
        }

        Column {
            anchors.fill: parent

            HeaderView {
                id: header
                width: parent.width
                visible: !homeController.headerHidden
                // Not from `visible`: that turns false while a page covers
                // this screen, and the body under it would grow and lose
                // its scroll positions.
                height: homeController.headerHidden ? 0 : implicitHeight
                home: homeController
                large: screen.large
            }
            // What the provider's trouble means for what is shown.
            Rectangle {
                id: notice
                objectName: "providerNotice"
                width: parent.width
                visible: homeController.notice !== ""
                height: homeController.notice !== "" ? 40 : 0
                color: "#CC8A1C1C"
                Text {
                    objectName: "providerNoticeText"
                    anchors.centerIn: parent
                    text: homeController.notice
                    textFormat: Text.PlainText
                    color: "white"
                    font: AppFonts.textDarkTheme.titleMedium
                }
            }
            Item {
                id: body
                objectName: "homeBody"
                width: parent.width
                height: parent.height - header.height - notice.height

                property Item current: null

                // Makes the section screen `component` the body, with
                // `properties` and `home`, and gives it the focus.
                function show(component, properties) {
                    const props = Object.assign({}, properties || {});
                    props.home = homeController;
                    const item = component.createObject(body, props);
                    if (!item) {
                        console.warn("home: the page could not be made:", component.errorString());
                        return;
                    }
                    item.anchors.fill = body;
                    const old = current;
                    current = item;
                    if (old)
                        old.destroy();
                    item.focus = true;
                    if (screen.activeFocus || !screen.Window.window || !screen.Window.window.activeFocusItem)
                        item.forceActiveFocus();
                }
                // Tab past the header's last button: the body's first control
                // (the page's own focusFirst() when it has one).
                function focusFirst() {
                    const page = current;
                    if (!page)
                        return;
                    if (typeof page.focusFirst === "function") {
                        page.focusFirst();
                        return;
                    }
                    const next = page.nextItemInFocusChain(true);
                    for (let p = next ? next.parent : null; p; p = p.parent) {
                        if (p === page) {
                            next.forceActiveFocus(Qt.TabFocusReason);
                            return;
                        }
                    }
                    page.forceActiveFocus(Qt.TabFocusReason);
                }
            }
        }
    }

    Connections {
        target: homeController
        function onSectionRequested(section, properties) {
            const component = screen.sectionScreens[section];
            if (component)
                body.show(component, properties);
        }
        function onAccountRequested() {
            account.open();
        }
        function onReloadRequested() {
            Navigation.restart();
        }
        function onFocusRequested(code) {
            if (code < 0)
                body.focusFirst();
            else
                header.focusButton(code);
        }
    }

    // A section asked for from anywhere (the search screen's channel opens
    // the live screen on it).
    Connections {
        target: Navigation
        function onSectionRequested(code, properties) {
            homeController.click(code, properties);
        }
    }

    AccountDialog {
        id: account
        home: homeController
    }

    StackView.onActivated: keyListener.forceActiveFocus()
    Component.onCompleted: {
        homeController.start();
        keyListener.forceActiveFocus();
    }
}
