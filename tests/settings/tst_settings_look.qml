import QtQuick
import QtTest
import Vantoro
import Vantoro.Controls
import Vantoro.Settings

// What the settings' panels show: the language list opens with the chosen
// entry in sight and those above it reachable, a focused row's ring stays
// inside its list, an invalid PIN field keeps its red border clear of the
// focus ring, and the subtitle preview keeps inside its box.
Item {
    id: top
    width: 1600
    height: 900

    QtObject {
        id: fakeHome
        function click(code) {}
        function back() {}
        function showPage(page, props) {}
        function toggleHeader() {}
    }

    Component { id: settingComponent; SettingScreen { anchors.fill: parent; home: fakeHome } }

    TestCase {
        name: "SettingsLook"
        when: windowShown

        // The settings screen with the panel of `entry` open.
        property var shownScreen: null
        function openPanel(entry, name) {
            const screen = createTemporaryObject(settingComponent, top);
            tryCompare(screen.controller, "focusedIndex", 0);
            screen.controller.activate(entry);
            tryVerify(() => screen.panelDialog.opened);
            const panel = findChild(screen.panelDialog.contentItem, name);
            verify(panel, name);
            shownScreen = screen;
            return panel;
        }
        function rowOf(list, index) {
            return findChild(list, "choice" + index);
        }
        // The row's rectangle inside the list's own (what the list's clip lets show).
        function insideList(list, item) {
            const r = item.mapToItem(list, 0, 0);
            return r.x >= 0 && r.y >= 0 && r.x + item.width <= list.width && r.y + item.height <= list.height;
        }
        function ringOf(row) {
            for (let i = 0; i < row.children.length; ++i) {
                const c = row.children[i];
                if (c.hasOwnProperty("shown") && c.hasOwnProperty("targetRadius"))
                    return c;
            }
            return null;
        }

        function test_languageListOpensAtTheChosenEntry() {
            const panel = openPanel(SettingController.Language, "choicePanel");
            const list = findChild(panel, "choiceList");
            const chosen = panel.panel.focusedIndex;
            verify(chosen >= 4, "the stored language sits down the list");
            tryVerify(() => list.activeFocus);
            // The chosen entry and the three above it are on the screen.
            for (let i = chosen - 3; i <= chosen; ++i)
                tryVerify(() => rowOf(list, i) && insideList(list, rowOf(list, i)), 5000, "entry " + i + " is shown");
            // Up walks to the first entry, which then shows.
            for (let i = 0; i < chosen; ++i)
                keyClick(Qt.Key_Up);
            compare(panel.panel.focusedIndex, 0);
            tryVerify(() => rowOf(list, 0) && insideList(list, rowOf(list, 0)));
        }

        function test_focusedRowsRingStaysInsideItsList_data() {
            return [
                { tag: "language", entry: SettingController.Language },
                { tag: "time format", entry: SettingController.TimeFormat },
                { tag: "live sort", entry: SettingController.LiveSort },
            ];
        }
        function test_focusedRowsRingStaysInsideItsList(data) {
            const panel = openPanel(data.entry, "choicePanel");
            const list = findChild(panel, "choiceList");
            tryVerify(() => list.activeFocus);
            keyClick(Qt.Key_Down);
            const row = rowOf(list, panel.panel.focusedIndex);
            verify(row);
            const ring = ringOf(row);
            verify(ring, "the row has a focus ring");
            tryVerify(() => ring.visible);
            tryVerify(() => insideList(list, ring), 5000, "the ring lies inside the list");
        }

        function test_invalidPinFieldShowsRedBesideTheRing() {
            const panel = openPanel(SettingController.ParentControl, "pinChangePanel");
            // OK with nothing typed: the current PIN field is invalid.
            mouseClick(findChild(panel, "panelOk"));
            const field = findChild(findChild(panel, "currentPin"), "pinField").parent.parent;
            tryCompare(field, "valid", false);
            mouseClick(field);
            tryVerify(() => field.activeFocus);
            tryVerify(() => findChild(field, "inputFocus").visible);
            // The whole window (the dialog lies over the screen).
            const shot = grabImage(shownScreen);
            const at = field.mapToItem(null, 0, field.height / 2);
            const x = Math.round(at.x);
            const y = Math.round(at.y);
            const isRed = c => c.r > 0.8 && c.g < 0.3 && c.b < 0.3;
            const isRing = c => c.r > 0.8 && c.g > 0.6 && c.b < 0.4;
            verify(isRed(shot.pixel(x, y)), "red border at the field's edge");
            const gap = shot.pixel(x - 2, y);
            verify(!isRed(gap) && !isRing(gap), "the ring stands clear of the red border");
            verify(isRing(shot.pixel(x - 5, y)), "focus ring outside the field");
        }

        function test_subtitlePreviewKeepsInsideItsBox() {
            const panel = openPanel(SettingController.Subtitles, "subtitleStylePanel");
            const slider = findChild(panel, "subtitleSize");
            verify(slider);
            // 80 px: three quarters of the way from 20 to 100.
            mouseClick(slider, slider.leftPadding + slider.availableWidth * 0.75, slider.height / 2);
            tryCompare(slider, "value", 80);
            const preview = findChild(panel, "subtitlePreview");
            const box = findChild(panel, "subtitlePreviewBox");
            verify(preview && box);
            tryVerify(() => preview.contentWidth <= box.width && preview.contentHeight <= box.height, 5000,
                      "the text fits its box");
        }
    }
}
