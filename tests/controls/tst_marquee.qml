import QtQuick
import QtTest
import Vantoro.Controls

// The marquee of selected titles: a title that does not fit starts readable
// at the leading edge, rests, then scrolls; one that fits stays centred.
Item {
    id: root
    width: 400
    height: 100

    Component {
        id: marquee
        Marquee { width: 120; height: 30 }
    }

    TestCase {
        name: "Marquee"
        when: windowShown

        function label(m) { return findChild(m, "marqueeText"); }

        function test_longTitleStartsAtTheLeftThenScrolls() {
            const m = createTemporaryObject(marquee, root, { text: "A title far too long for its row", pause: 300 });
            verify(m.overflowing);
            waitForRendering(m);
            const text = label(m);
            compare(text.x, 0); // the start is shown, not blank
            // It scrolls leftwards after the rest, never entering from the right first.
            let seenRight = false;
            tryVerify(() => { if (text.x > 0) seenRight = true; return text.x < -20; }, 5000);
            verify(!seenRight);
        }

        function test_shortTitleIsCentredAndStill() {
            const m = createTemporaryObject(marquee, root, { text: "Ok", pause: 0 });
            verify(!m.overflowing);
            const text = label(m);
            compare(text.x, (m.width - text.implicitWidth) / 2);
        }
    }
}
