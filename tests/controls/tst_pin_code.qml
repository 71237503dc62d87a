import QtQuick
import QtTest
import Vantoro.Controls

// The PIN prompt: the parental PIN (the default one, nothing stored) opens,
// a wrong one empties the field and shows the red line, and the field takes
// at most four digits from the keyboard, whatever else is typed.
Item {
    width: 500
    height: 300

    Component {
        id: promptComponent
        PinCodeWidget { width: 360 }
    }
    SignalSpy { id: succeeded; signalName: "succeeded" }
    SignalSpy { id: cancelled; signalName: "cancelled" }

    TestCase {
        name: "PinCodeWidget"
        when: windowShown

        property var prompt

        function init() {
            prompt = createTemporaryObject(promptComponent, parent);
            succeeded.clear();
            cancelled.clear();
            succeeded.target = prompt;
            cancelled.target = prompt;
            tryVerify(() => field().activeFocus);
        }
        function field() { return findChild(prompt, "pinField"); }
        function wrongLine() { return findChild(prompt, "wrongPin"); }
        function type(text) {
            for (const c of text)
                keyClick(c);
        }

        function test_rightPin() {
            type("5826");
            keyClick(Qt.Key_Return);
            compare(succeeded.count, 1);
            compare(wrongLine().text, "");
        }

        function test_wrongPin() {
            type("1234");
            keyClick(Qt.Key_Return);
            compare(succeeded.count, 0);
            compare(field().text, "");
            compare(wrongLine().text, "Please Introduce Correct PIN");
            // The field has the focus again for the next try.
            verify(field().activeFocus);
            type("5826");
            keyClick(Qt.Key_Return);
            compare(succeeded.count, 1);
        }

        function test_okButton() {
            type("5826");
            mouseClick(findChild(prompt, "pinOk"));
            compare(succeeded.count, 1);
        }

        function test_cancelButton() {
            type("58");
            mouseClick(findChild(prompt, "pinCancel"));
            compare(cancelled.count, 1);
            compare(succeeded.count, 0);
        }

        function test_typing_data() {
            return [
                {tag: "fifth digit refused", keys: "12345", expected: "1234"},
                {tag: "letters refused", keys: "1a2b", expected: "12"},
                {tag: "signs and spaces refused", keys: "-1 .2+", expected: "12"},
                {tag: "digits after letters", keys: "x5826", expected: "5826"},
            ];
        }
        function test_typing(data) {
            type(data.keys);
            compare(field().text, data.expected);
        }

        function test_textSetFromOutside_data() {
            return [
                {tag: "pasted with letters", text: "9a8b7", expected: "987"},
                {tag: "too long", text: "123456", expected: "1234"},
            ];
        }
        function test_textSetFromOutside(data) {
            field().text = data.text;
            compare(field().text, data.expected);
        }
    }
}
