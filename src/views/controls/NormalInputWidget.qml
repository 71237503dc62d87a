import QtQuick
import Vantoro.Controls
import Vantoro

// A labelled one-line text field on a dark box; red border when not valid.
// Every change reports the whole text; Enter gives the focus up.
FocusScope {
    id: root

    property alias text: field.text
    property string label
    property string hint
    property real fieldHeight: 50
    property bool valid: true

    signal changed(string text)

    implicitWidth: 400
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.4

    Column {
        id: column
        width: parent.width
        spacing: 10

        Text {
            text: root.label
            textFormat: Text.PlainText
            font: AppFonts.textDarkTheme.bodyMedium
            color: "white"
            visible: text.length > 0
        }
        Rectangle {
            id: box
            width: parent.width
            height: root.fieldHeight
            radius: 6
            color: "#61000000"
            // Wider when not valid; the focus ring stands clear of it.
            border.width: root.valid ? 1 : 2
            border.color: root.valid ? "transparent" : "red"

            TextInput {
                id: field
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                verticalAlignment: TextInput.AlignVCenter
                focus: true
                clip: true
                color: "white"
                selectionColor: "#3341F4"
                font: AppFonts.textDarkTheme.bodyMedium
                inputMethodHints: Qt.ImhNoAutoUppercase
                onTextEdited: root.changed(text)
                Keys.onReturnPressed: root.focus = false
                Keys.onEnterPressed: root.focus = false

                Text {
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    text: root.hint
                    textFormat: Text.PlainText
                    font: field.font
                    color: "#89FFFFFF"
                    visible: field.text.length === 0
                    elide: Text.ElideRight
                }
            }
            FocusRing { objectName: "inputFocus"; target: box; shown: root.activeFocus; anchors.margins: -6; radius: 12 }
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        acceptedButtons: Qt.NoButton
    }
}
