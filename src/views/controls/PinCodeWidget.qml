import QtQuick
import Vantoro
import Vantoro.Controls

// The PIN prompt: the PIN field, a red line after a wrong PIN (or while too
// many wrong PINs pause the tries), OK and Cancel.
// Tab and the arrows move between the field and the buttons.
FocusScope {
    id: root

    signal succeeded
    signal cancelled

    implicitWidth: 360
    implicitHeight: column.implicitHeight

    PinCodeController {
        id: pin
        onAccepted: root.succeeded()
    }

    Column {
        id: column
        width: parent.width
        spacing: 12

        Text {
            objectName: "setNewPin"
            visible: pin.mustSetPin
            width: parent.width
            text: "The PIN was lost with damaged saved data. Enter a new 4-digit PIN."
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "white"
            font: AppFonts.textDarkTheme.bodyMedium
            horizontalAlignment: Text.AlignHCenter
        }
        LockInputWidget {
            id: input
            objectName: "pinInput"
            width: parent.width
            focus: true
            valid: !pin.wrongAttempt
            text: pin.text
            onTextChanged: pin.text = text
            onSubmitted: root.submit()
            KeyNavigation.tab: ok
            KeyNavigation.down: ok
        }
        Text {
            objectName: "wrongPin"
            width: parent.width
            height: 20
            text: pin.refusal.length > 0 ? pin.refusal : pin.wrongAttempt ? "Please Introduce Correct PIN" : ""
            textFormat: Text.PlainText
            color: "red"
            font: AppFonts.textDarkTheme.bodyMedium
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            NormalBtn {
                id: ok
                objectName: "pinOk"
                title: AppLocalizations.texts.ok
                btnWidth: 140
                onClicked: root.submit()
                KeyNavigation.tab: cancel
                KeyNavigation.right: cancel
                KeyNavigation.up: input
                KeyNavigation.backtab: input
            }
            NormalBtn {
                id: cancel
                objectName: "pinCancel"
                title: AppLocalizations.texts.cancel
                btnWidth: 140
                onClicked: root.cancelled()
                KeyNavigation.tab: input
                KeyNavigation.left: ok
                KeyNavigation.up: input
                KeyNavigation.backtab: ok
            }
        }
    }
    // A wrong PIN empties the field and puts the focus back in it.
    function submit() {
        if (!pin.submit())
            input.forceActiveFocus();
    }

    // The field takes the focus once the prompt is on screen.
    Component.onCompleted: Qt.callLater(() => input.forceActiveFocus())
}
