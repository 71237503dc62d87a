import QtQuick
import QtTest
import Vantoro.Controls

// The pop-ups of PopupService as the window's host shows them.
Item {
    id: root
    width: 1000
    height: 800

    // A bright picture under the pop-ups.
    Rectangle { anchors.fill: parent; color: "white" }
    PopupHost { id: host }

    TestCase {
        name: "Popups"
        when: windowShown

        property var calls: []
        property bool closedBeforeYes: false

        function init() {
            calls = [];
            closedBeforeYes = false;
        }
        function cleanup() {
            host.yesNoBox.close();
            host.lockBox.close();
            while (PopupService.progressingDepth > 0)
                PopupService.hideProgressing();
            tryVerify(() => !host.yesNoBox.visible && !host.lockBox.visible && !host.progressingBox.visible);
        }
        function ask(withCancel) {
            PopupService.showYesNoAlertDialog(() => {
                closedBeforeYes = !host.yesNoBox.opened;
                calls.push("yes");
            }, "Leave?", "Exit", 250, withCancel ? () => calls.push("cancel") : undefined);
            tryVerify(() => host.yesNoBox.opened);
        }

        // Keys: Enter on the focused yes button, Tab or Right then Enter for no,
        // Escape for neither; each closes the box.
        function test_yesNoKeys_data() {
            return [
                {tag: "enter: yes", keys: [Qt.Key_Return], withCancel: true, expected: ["yes"]},
                {tag: "space: yes", keys: [Qt.Key_Space], withCancel: true, expected: ["yes"]},
                {tag: "tab, enter: no", keys: [Qt.Key_Tab, Qt.Key_Return], withCancel: true, expected: ["cancel"]},
                {tag: "right, enter: no", keys: [Qt.Key_Right, Qt.Key_Return], withCancel: true, expected: ["cancel"]},
                {tag: "tab twice wraps to yes", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Return], withCancel: true,
                 expected: ["yes"]},
                {tag: "no without onCancel only closes", keys: [Qt.Key_Tab, Qt.Key_Return], withCancel: false,
                 expected: []},
                {tag: "escape: neither", keys: [Qt.Key_Escape], withCancel: true, expected: []},
            ];
        }
        function test_yesNoKeys(data) {
            ask(data.withCancel);
            for (const k of data.keys)
                keyClick(k);
            tryVerify(() => !host.yesNoBox.visible);
            compare(calls, data.expected);
            if (data.expected[0] === "yes")
                verify(closedBeforeYes, "the yes callback runs after the box has closed");
        }

        function test_barrierClickCallsNeither() {
            ask(true);
            mouseClick(root, 5, 5);
            tryVerify(() => !host.yesNoBox.visible);
            compare(calls, []);
        }

        function test_focusComesBack() {
            const opener = createTemporaryQmlObject("import QtQuick; Item { width: 10; height: 10; focus: true }", root);
            opener.forceActiveFocus();
            ask(true);
            verify(!opener.activeFocus);
            keyClick(Qt.Key_Escape);
            tryVerify(() => opener.activeFocus);
        }

        function test_progressingIgnoresTheBarrier() {
            PopupService.showProgressing();
            tryVerify(() => host.progressingBox.opened);
            mouseClick(root, 5, 5);
            keyClick(Qt.Key_Escape);
            wait(50);
            verify(host.progressingBox.opened);
            PopupService.hideProgressing();
            tryVerify(() => !host.progressingBox.visible);
        }

        function test_lockAlert() {
            PopupService.showLockAlert(() => calls.push("unlocked"));
            tryVerify(() => host.lockBox.opened);
            tryVerify(() => root.Window.window.activeFocusItem && root.Window.window.activeFocusItem.objectName === "pinField");
            for (const c of "5826")
                keyClick(c);
            keyClick(Qt.Key_Return);
            tryVerify(() => !host.lockBox.visible);
            compare(calls, ["unlocked"]);
        }

        // Width and bottom margin; a toast never gets wider than the window.
        function test_toastPlacement_data() {
            return [
                {tag: "defaults on 1000x800", w: 1000, h: 800, width: -1, bottom: -1, x: 350, tw: 300, fromBottom: 370},
                {tag: "bottom padding", w: 1000, h: 800, width: 300, bottom: 80, x: 350, tw: 300, fromBottom: 80},
                {tag: "wider than the window", w: 1000, h: 800, width: 5000, bottom: -1, x: 0, tw: 1000, fromBottom: 370},
                {tag: "window narrower than the default", w: 200, h: 400, width: -1, bottom: -1, x: 0, tw: 200,
                 fromBottom: 170},
            ];
        }
        function test_toastPlacement(data) {
            const r = PopupService.toastRect(Qt.size(data.w, data.h), data.width, 30, data.bottom);
            compare(r.x, data.x);
            compare(r.width, data.tw);
            compare(data.h - (r.y + r.height), data.fromBottom);
        }

        function test_toastShownAndGone() {
            PopupService.showToast("Added to favorite", 5000);
            const toast = host.toastItem;
            verify(toast.visible);
            verify(toast.x >= 0);
            verify(toast.width <= root.width);
            tryVerify(() => !toast.visible, 3000);
        }
    
        // Over a bright picture the toast's pill stays dark around its white
        // text.
        function test_toastReadableOverAPicture() {
            PopupService.showToast("Added to favorite", 400);
            const toast = host.toastItem;
            verify(toast.visible);
            waitForRendering(root);
            const shot = grabImage(root);
            const edge = shot.pixel(toast.x + toast.width / 2, toast.y + 6);
            const luma = 0.2126 * edge.r + 0.7152 * edge.g + 0.0722 * edge.b;
            verify(luma < 0.2, "background luma " + luma);
            // The text lies inside the pill, 15 pixels from its edges.
            const text = findChild(toast, "toastText");
            verify(text);
            compare(text.y, 15);
            compare(toast.height, text.implicitHeight + 30);
            tryVerify(() => !toast.visible, 3000);
        }
    }
}
