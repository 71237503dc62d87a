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
            wait(100);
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
            wait(100);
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
