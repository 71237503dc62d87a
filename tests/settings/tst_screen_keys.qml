import QtQuick
import QtTest
import Vantoro
import Vantoro.Controls
import Vantoro.Settings
import Vantoro.Playlists
import Vantoro.Search

Item {
    id: top
    width: 1600
    height: 900

    // Stands in for the home screen's controller.
    QtObject {
        id: fakeHome
        property var clicks: []
        property int backs: 0
        function click(code) { clicks.push(code); }
        function back() { backs += 1; }
        function showPage(page, props) {}
        function toggleHeader() {}
    }

    SignalSpy { id: toasts; target: PopupService; signalName: "toastRequested" }
    SignalSpy { id: sections; target: Navigation; signalName: "sectionRequested" }
    SignalSpy { id: pops; target: Navigation; signalName: "popRequested" }

    Component { id: settingComponent; SettingScreen { anchors.fill: parent; home: fakeHome } }
    Component { id: playlistComponent; PlaylistScreen { anchors.fill: parent; home: fakeHome } }
    Component { id: searchComponent; SearchScreen { anchors.fill: parent } }

    TestCase {
        name: "ScreenKeys"
        when: windowShown

        function init() {
            fakeHome.clicks = [];
            fakeHome.backs = 0;
            sections.clear();
            pops.clear();
        }

        function test_settingsGridKeys() {
            const screen = createTemporaryObject(settingComponent, top);
            const grid = screen.controller;
            tryCompare(grid, "focusedIndex", 0);
            tryVerify(() => screen.activeFocus);
            keyClick(Qt.Key_Down);
            compare(grid.focusedIndex, 1);
            keyClick(Qt.Key_Right);
            compare(grid.focusedIndex, 7);
            keyClick(Qt.Key_Left);
            compare(grid.focusedIndex, 1);
            // Enter opens the PIN change panel; Cancel closes it again.
            keyClick(Qt.Key_Return);
            tryVerify(() => screen.panelDialog.opened);
            const cancel = findChild(screen.panelDialog.contentItem, "panelCancel");
            verify(cancel);
            mouseClick(cancel);
            tryVerify(() => !screen.panelDialog.visible);
            // Entry 0 is the home screen's change of playlist (section 8).
            grid.activate(0);
            compare(sections.count, 1);
            compare(sections.signalArguments[0][0], 8);
        }

        function test_settingsTimePanelByKeys() {
            const screen = createTemporaryObject(settingComponent, top);
            tryCompare(screen.controller, "focusedIndex", 0);
            screen.controller.activate(8);
            tryVerify(() => screen.panelDialog.opened);
            const panel = findChild(screen.panelDialog.contentItem, "choicePanel");
            verify(panel);
            compare(panel.panel.chosenIndex, 0);
            tryVerify(() => findChild(panel, "choiceList").activeFocus);
            keyClick(Qt.Key_Down);
            compare(panel.panel.focusedIndex, 1);
            keyClick(Qt.Key_Space);
            compare(panel.panel.chosenIndex, 1);
            mouseClick(findChild(panel, "panelCancel"));
            tryVerify(() => !screen.panelDialog.visible);
        }

        function test_playlistKeys() {
            const screen = createTemporaryObject(playlistComponent, top);
            const c = screen.controller;
            tryCompare(c, "playlistCount", 3);
            tryVerify(() => screen.activeFocus);
            tryCompare(c, "selectedIndex", 0); // the current playlist's row at start
            c.selectedIndex = 2;
            keyClick(Qt.Key_Down); // the add row
            compare(c.selectedIndex, 3);
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Tab);
            compare(c.selectedIndex, 3);
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Left);
            compare(c.selectedIndex, 1);
            // Enter on another playlist offers Connect, Edit and Delete.
            keyClick(Qt.Key_Return);
            tryVerify(() => screen.actionDialog.opened);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !screen.actionDialog.visible);
            // The add row opens the editor.
            c.selectedIndex = 3;
            keyClick(Qt.Key_Return);
            tryVerify(() => screen.editorDialog.opened);
            const editor = findChild(screen.editorDialog.contentItem, "editPlaylistWidget");
            verify(editor);
            // OK with an empty name and a bad address marks both fields.
            editor.editor.address = "abc";
            mouseClick(findChild(editor, "editorOk"));
            compare(editor.editor.nameValid, false);
            compare(editor.editor.urlValid, false);
            compare(editor.editor.errorText, "Invalid URL");
            mouseClick(findChild(editor, "editorCancel"));
            tryVerify(() => !screen.editorDialog.visible);
        }

        // The device rows' copy buttons put the text on the clipboard and say so.
        function test_deviceRowCopy() {
            const screen = createTemporaryObject(playlistComponent, top);
            toasts.clear();
            const copy = findChild(screen, "macRowCopy");
            verify(copy);
            mouseClick(copy);
            tryCompare(toasts, "count", 1);
            compare(toasts.signalArguments[0][0], "Copied MAC address");
        }

        // In page mode Escape (and the back button) leaves the page.
        function test_searchPageEscape() {
            const screen = createTemporaryObject(searchComponent, top,
                                                 { isPage: true, initialText: "x", home: fakeHome });
            tryVerify(() => screen.activeFocus);
            compare(findChild(screen, "searchView").text, "x");
            Navigation.setDepth(2); // the page is on top of another
            keyClick(Qt.Key_Escape);
            compare(pops.count, 1);
            mouseClick(findChild(screen, "searchBack"));
            compare(pops.count, 2);
            Navigation.setDepth(0);
        }

        // In the home screen's section Escape is left to the home screen.
        function test_searchSectionLeavesEscape() {
            const screen = createTemporaryObject(searchComponent, top, { home: fakeHome });
            tryVerify(() => findChild(screen, "searchField").activeFocus);
            Navigation.setDepth(2);
            keyClick(Qt.Key_Escape);
            compare(pops.count, 0);
            compare(fakeHome.backs, 0);
            Navigation.setDepth(0);
        }
    }
}
