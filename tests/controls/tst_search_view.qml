import QtQuick
import QtTest
import Vantoro.Controls

// The search field with a change handler: the initial text is applied once,
// every change reaches the handler, the clear icon empties it, Enter leaves.
Item {
    id: root
    width: 500
    height: 200

    property var searched: []

    Component {
        id: searchComponent
        SearchView {
            width: 400
            initialText: "news"
            onSearch: text => root.searched.push(text)
        }
    }

    TestCase {
        name: "SearchView"
        when: windowShown

        property var view

        function init() {
            root.searched = [];
            view = createTemporaryObject(searchComponent, root);
            view.forceActiveFocus();
        }

        function test_initialTextAppliedOnce() {
            compare(view.text, "news");
            compare(view.field.cursorPosition, 4);
            keyClick("x");
            compare(view.text, "newsx");
            compare(root.searched, ["newsx"]);
            // The owner changes its initial text (as a rebuild would): what
            // the user typed stays.
            view.initialText = "other";
            compare(view.text, "newsx");
        }

        function test_clearIcon() {
            mouseClick(findChild(view, "clearSearch"));
            compare(view.text, "");
            compare(root.searched, [""]);
        }

        function test_enterLeavesTheField() {
            verify(view.field.activeFocus);
            keyClick(Qt.Key_Return);
            verify(!view.field.activeFocus);
        }
    }
}
