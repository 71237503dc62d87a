import QtQuick
import QtTest
import Vantoro
import Vantoro.Controls
import Vantoro.Player

// The control bar's drawing side and the subtitle style panel.
Item {
    id: root
    width: 1300
    height: 800

    MediaPlayer { id: player }
    PopupHost {}

    PlayerControlBarView {
        id: view
        anchors.fill: parent
        player: player
        contentType: Enums.ContentsType.channel
        focus: true
    }
    SignalSpy { id: exits; target: view; signalName: "exit" }
    SignalSpy { id: skips; target: view; signalName: "skip" }

    Loader { id: panelLoader; active: false; sourceComponent: SubtitleStyleView {} }

    TestCase {
        name: "PlayerViews"
        when: windowShown

        function init() {
            view.isPreview = false;
            view.contentType = Enums.ContentsType.channel;
            view.bar.mouseLeft();
            view.forceActiveFocus();
            exits.clear();
            skips.clear();
        }

        function cleanup() {
            const drawer = findChild(view, "settingsDrawer");
            drawer.close();
            tryVerify(() => !drawer.visible);
        }

        function bars() { return findChild(view, "playerTopBar"); }

        function test_barsShowOnMovementAndHideAfterTwoSeconds() {
            verify(!bars().visible);
            mouseMove(view, 300, 300);
            tryVerify(() => bars().visible);
            verify(findChild(view, "playerBottomBar").visible);
            tryVerify(() => !bars().visible, 3500);
            mouseMove(view, 310, 300);
            tryVerify(() => bars().visible);
        }

        function test_previewTakesNoKeysAndShowsNoBars() {
            view.isPreview = true;
            verify(!view.activeFocus);
            mouseMove(view, 200, 200);
            waitForRendering(view); // the movement has been handled and drawn
            verify(!bars().visible);
            keyClick(Qt.Key_Escape);
            compare(exits.count, 0);
        }

        function test_escapeLeavesLiveAtOnceButNotInPictureInPicture() {
            view.bar.enterPip();
            keyClick(Qt.Key_Escape);
            compare(exits.count, 0);
            view.bar.leavePip();
            keyClick(Qt.Key_Escape);
            compare(exits.count, 1);
        }

        function test_skipButtons() {
            view.bar.mouseMoved();
            tryVerify(() => bars().visible);
            mouseClick(findChild(view, "skipNext"));
            compare(skips.count, 1);
            compare(skips.signalArguments[0][0], true);
        }

        function test_drawerPicks() {
            // A film: live streams offer no speeds.
            view.contentType = Enums.ContentsType.movie;
            mouseMove(view, 380, 310);
            tryVerify(() => bars().visible);
            // Moving onto a button of the bars keeps them up.
            const button = findChild(view, "settingsButton");
            mouseMove(button, button.width / 2, button.height / 2);
            waitForRendering(view);
            verify(bars().visible);
            mouseClick(button);
            const drawer = findChild(view, "settingsDrawer");
            tryVerify(() => drawer.opened);
            // The drawer has the keys: Escape closes it and leaves nothing.
            keyClick(Qt.Key_Escape);
            tryVerify(() => !drawer.opened);
            compare(exits.count, 0);
            drawer.open();
            tryVerify(() => drawer.opened);
            mouseClick(findChild(drawer.contentItem, "rate2"));
            compare(view.bar.rate, 2.0);
            tryVerify(() => !drawer.opened);
            drawer.open();
            tryVerify(() => drawer.opened);
            mouseClick(findChild(drawer.contentItem, "pipCorner2"));
            compare(view.bar.pipCorner, 2);
            tryVerify(() => !drawer.opened);
            drawer.open();
            tryVerify(() => drawer.opened);
            mouseClick(findChild(drawer.contentItem, "aspect1"));
            compare(view.bar.aspectIndex, 1);
            tryVerify(() => !drawer.opened);
        }

        // The wheel's lightness and opacity reach black, the greys and a
        // half-transparent background: the panel's swatch takes the pick.
        function test_colourLightnessAndOpacity_data() {
            return [
                { tag: "black text", swatch: "textColorSwatch", centre: false, slider: "lightnessSlider", at: 0.0,
                  r: 0, g: 0, b: 0, a: 1 },
                { tag: "grey text", swatch: "textColorSwatch", centre: true, slider: "lightnessSlider", at: 0.5,
                  r: 0.5, g: 0.5, b: 0.5, a: 1 },
                { tag: "half-transparent black background", swatch: "backgroundColorSwatch", centre: false,
                  slider: "opacitySlider", at: 0.5, r: 0, g: 0, b: 0, a: 0.5 },
            ];
        }
        function test_colourLightnessAndOpacity(data) {
            panelLoader.active = true;
            const panel = panelLoader.item;
            mouseClick(findChild(panel, data.swatch));
            const wheel = findChild(panel, "colorWheel");
            tryVerify(() => wheel.visible);
            if (data.centre) // the centre of the wheel: no colour, a grey
                mouseClick(wheel, 130, 130);
            const slider = findChild(wheel, data.slider);
            verify(slider);
            mouseClick(slider, slider.leftPadding + slider.availableWidth * data.at, slider.height / 2);
            const c = findChild(panel, data.swatch).color;
            fuzzyCompare(c.r, data.r, 0.06);
            fuzzyCompare(c.g, data.g, 0.06);
            fuzzyCompare(c.b, data.b, 0.06);
            fuzzyCompare(c.a, data.a, 0.06);
            findChild(panel, "colorPicker").close();
            tryVerify(() => !wheel.visible);
            panelLoader.active = false;
        }

        function test_subtitlePanelStoresOnlyOnOk() {
            panelLoader.active = true;
            const panel = panelLoader.item;
            const before = findChild(panel, "textColorSwatch").color.toString();
            mouseClick(findChild(panel, "textColorSwatch"));
            const wheel = findChild(panel, "colorWheel");
            tryVerify(() => wheel.visible);
            wheel.picked(Qt.rgba(1, 0, 0, 1));
            const picked = findChild(panel, "textColorSwatch").color;
            verify(picked.r > 0.9 && picked.g < 0.1);
            // However the picker closes, the panel keeps the colour.
            findChild(panel, "colorPicker").close();
            tryVerify(() => !wheel.visible);
            verify(findChild(panel, "textColorSwatch").color.r > 0.9);
            panelLoader.active = false;
            panelLoader.active = true;
            // Cancelled: the stored colour is still the old one.
            compare(findChild(panelLoader.item, "textColorSwatch").color.toString(), before);
            mouseClick(findChild(panelLoader.item, "textColorSwatch"));
            const wheel2 = findChild(panelLoader.item, "colorWheel");
            tryVerify(() => wheel2.visible);
            wheel2.picked(Qt.rgba(1, 0, 0, 1));
            findChild(panelLoader.item, "colorPicker").close();
            tryVerify(() => !wheel2.visible);
            mouseClick(findChild(panelLoader.item, "subtitleOk"));
            panelLoader.active = false;
            panelLoader.active = true;
            verify(findChild(panelLoader.item, "textColorSwatch").color.r > 0.9);
            panelLoader.active = false;
        }
    }
}
