import QtQuick
import QtTest
import Vantoro.Controls

// The on-demand module check: installed modules load, others (and anything
// that is not a plain module name) do not.
TestCase {
    name: "QmlModules"

    function test_available_data() {
        return [
            { tag: "QtQuick", uri: "QtQuick", ok: true },
            { tag: "the file dialog's folder model", uri: "Qt.labs.folderlistmodel", ok: true },
            { tag: "missing", uri: "Vantoro.NoSuchModule", ok: false },
            { tag: "not a name", uri: "QtQuick\nItem {}", ok: false },
            { tag: "empty", uri: "", ok: false },
        ];
    }
    function test_available(data) {
        compare(QmlModules.available(data.uri), data.ok);
        compare(QmlModules.available(data.uri), data.ok); // the kept answer
    }
    function test_message() {
        verify(QmlModules.missingText("A.B", "pkg-a-b").indexOf("pkg-a-b") >= 0);
    }
}
