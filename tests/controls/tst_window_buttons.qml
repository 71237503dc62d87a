import QtQuick
import QtTest
import Vantoro.Controls

// The middle title-bar button follows the window's state when something
// else maximises or restores the window.
Item {
    id: root
    width: 400
    height: 100

    WindowButtons { id: buttons }

    TestCase {
        name: "WindowButtons"
        when: windowShown

        function middle() { return findChild(buttons, "maximizeButton"); }

        function test_followsTheWindow() {
            const w = root.Window.window;
            compare(middle().icon, "window_maximize.svg");
            w.showMaximized();
            tryCompare(middle(), "icon", "window_restore.svg");
            w.showNormal();
            tryCompare(middle(), "icon", "window_maximize.svg");
        }

        function test_buttonsAskTheWindow() {
            const w = root.Window.window;
            mouseClick(middle());
            tryVerify(() => w.visibility === Window.Maximized);
            mouseClick(middle());
            tryVerify(() => w.visibility !== Window.Maximized);
        }
    }
}
