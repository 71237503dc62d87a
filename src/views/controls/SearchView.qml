import QtQuick
import Vantoro
import Vantoro.Controls

// The search field of the live TV, films and series, series detail and
// search screens. With a change handler (`onSearch`) the field starts with
// `initialText` and every change goes to the handler; without one it starts
// with, and writes to, the search text of the content holder (or of the
// episode holder for content type "episod").
FocusScope {
    id: root

    property string contentType: "none"
    property bool searchIconFirst: true
    property string hint: ""
    property string initialText: ""
    // function(text); null: the text goes to the state holder.
    property var onSearch: null
    property alias text: field.text
    readonly property alias field: field

    implicitWidth: 400
    implicitHeight: 50
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.4

    LoggingCategory {
        id: searchLog
        name: "vantoro.search"
        defaultLogLevel: LoggingCategory.Info
    }

    // The start text is applied once; later rebuilds keep what the user typed.
    Component.onCompleted: {
        if (typeof onSearch === "function")
            field.text = initialText;
        else if (contentType === "episod")
            field.text = MyApp.episods ? MyApp.episods.searchTitle : "";
        else
            field.text = MyApp.content ? MyApp.content.secondSearchTitle : "";
        field.cursorPosition = field.text.length;
    }

    function search(text) {
        if (typeof onSearch === "function") {
            onSearch(text);
        } else if (contentType === "episod") {
            MyApp.episods.searchTitle(text);
        } else {
            console.debug(searchLog, "Search: " + text + ", " + contentType);
            MyApp.content.searchTitle(text);
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#61000000"
        radius: 4
    }

    Row {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10
        // Mirrored with the layout in a right-to-left language.
        layoutDirection: root.searchIconFirst ? Qt.LeftToRight : Qt.RightToLeft

        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "icon_search.png"
            color: "white"
            width: 23
            height: 23
        }
        TextInput {
            id: field
            objectName: "searchField"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 23 - 18 - 2 * row.spacing
            focus: true
            clip: true
            color: "white"
            selectionColor: "#3341F4"
            font: AppFonts.textDarkTheme.bodyMedium
            horizontalAlignment: TextInput.AlignLeft
            onTextEdited: root.search(text)
            Keys.onReturnPressed: root.focus = false
            Keys.onEnterPressed: root.focus = false

            Text {
                anchors.fill: parent
                horizontalAlignment: field.horizontalAlignment
                text: root.hint.length > 0 ? root.hint : AppLocalizations.texts.search
                textFormat: Text.PlainText
                font: field.font
                color: "#89FFFFFF"
                visible: field.text.length === 0
                elide: Text.ElideRight
            }
        }
        TintedIcon {
            objectName: "clearSearch"
            anchors.verticalCenter: parent.verticalCenter
            name: "clear.png"
            color: "white"
            width: 18
            height: 18
            opacity: field.text.length > 0 ? 1 : 0
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                enabled: field.text.length > 0
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    field.text = "";
                    root.search("");
                }
            }
        }
    }
    FocusRing { target: root; targetRadius: 4 }
}
