import QtQuick
import QtTest
import Vantoro.Controls

// Titles from outside show as typed: markup and image tags are not
// interpreted (and so fetch nothing), in every control that shows a title.
Item {
    id: root
    width: 800
    height: 400

    Component { id: normalBtn; NormalBtn { property string shown; title: shown } }
    Component { id: iconBtn; IconBtn { property string shown; title: shown; icon: "icon_live.png" } }
    Component { id: checkItem; CheckItem { property string shown; label: shown } }
    Component { id: input; NormalInputWidget { property string shown; label: shown; hint: shown } }
    Component { id: search; SearchView { property string shown; hint: shown; onSearch: text => {} } }

    TestCase {
        name: "PlainText"
        when: windowShown

        function texts(item, out) {
            if (item.textFormat !== undefined && item.text !== undefined)
                out.push(item);
            for (let i = 0; i < item.children.length; ++i)
                texts(item.children[i], out);
            return out;
        }

        function test_shownAsTyped_data() {
            const titles = ["<b>x</b>", "<img src=\"http://127.0.0.1:9/x\">"];
            const controls = [["NormalBtn", normalBtn], ["IconBtn", iconBtn], ["CheckItem", checkItem],
                              ["NormalInputWidget", input], ["SearchView", search]];
            const rows = [];
            for (const [name, component] of controls)
                for (const title of titles)
                    rows.push({tag: name + " " + title, component: component, title: title});
            return rows;
        }
        function test_shownAsTyped(data) {
            const control = createTemporaryObject(data.component, root, {shown: data.title});
            verify(control);
            const all = texts(control, []);
            const showing = all.filter(t => t.text === data.title);
            verify(showing.length > 0, "a text item shows the title as typed");
            for (const t of showing)
                compare(t.textFormat, Text.PlainText);
        }

        function test_rating_data() {
            return [
                {tag: "one decimal", rating: "7.456", expected: "7.5"},
                {tag: "empty", rating: "", expected: "0.0"},
                {tag: "not a number", rating: "n/a", expected: "0.0"},
                {tag: "number then text", rating: "7abc", expected: "0.0"},
                {tag: "whole", rating: "8", expected: "8.0"},
            ];
        }
        function test_rating(data) {
            compare(ControlText.rating(data.rating), data.expected);
        }
    }
}
