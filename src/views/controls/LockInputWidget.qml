import QtQuick
import Vantoro
import Vantoro.Controls

// The PIN field: digits only, at most four, shown as dots. Enter gives the
// focus up and reports the text.
FocusScope {
    id: root

    property alias text: field.text
    property bool valid: true
    readonly property alias field: field

    signal submitted(string text)

    implicitWidth: 360
    implicitHeight: 50
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: "#141414"
        // Wider when not valid; the focus ring stands clear of it.
        border.width: root.valid ? 1 : 2
        border.color: root.valid ? "#1AFFFFFF" : "red"

        TextInput {
            id: field
            objectName: "pinField"
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            focus: true
            color: "white"
            echoMode: TextInput.Password
            passwordCharacter: "•"
            passwordMaskDelay: 0
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
            font.family: AppFonts.family
            font.pixelSize: 20
            font.weight: Font.Medium
            font.letterSpacing: 20
            // At most four digits (the validator guards typing; text set from
            // outside or pasted keeps to the same rule).
            onTextChanged: {
                const digits = ControlText.pinDigits(text);
                if (digits !== text)
                    text = digits;
            }
            Keys.onReturnPressed: finish()
            Keys.onEnterPressed: finish()
            function finish() {
                root.focus = false;
                root.submitted(text);
            }

            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "****"
                font: field.font
                color: "#89FFFFFF"
                visible: field.text.length === 0
            }
        }
    }
    FocusRing { objectName: "inputFocus"; target: root; anchors.margins: -6; radius: 10 }
}
