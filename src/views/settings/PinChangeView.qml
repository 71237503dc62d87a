import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Settings

// The PIN change panel: current PIN, new PIN, confirmation; OK sends the new
// PIN to the portal.
FocusScope {
    id: root
    objectName: "pinChangePanel"

    readonly property alias panel: pin
    signal done

    PinChangePanel {
        id: pin
        onFinished: root.done()
    }

    component PinField: Column {
        property alias label: caption.text
        property alias valid: input.valid
        property alias text: input.text
        property alias input: input
        width: parent.width
        spacing: 8
        Text {
            id: caption
            textFormat: Text.PlainText
            color: "white"
            font: AppFonts.textDarkTheme.bodyMedium
        }
        LockInputWidget {
            id: input
            width: parent.width
        }
    }

    Column {
        width: parent.width
        spacing: 16
        PinField {
            id: current
            objectName: "currentPin"
            label: AppLocalizations.texts.password
            valid: pin.currentValid
            text: pin.current
            input.onTextChanged: pin.current = input.text
            input.focus: true
            input.KeyNavigation.tab: newPin.input
            input.KeyNavigation.down: newPin.input
        }
        PinField {
            id: newPin
            objectName: "newPin"
            label: AppLocalizations.texts.net_pass
            valid: pin.newValid
            text: pin.newPin
            input.onTextChanged: pin.newPin = input.text
            input.KeyNavigation.tab: confirm.input
            input.KeyNavigation.down: confirm.input
            input.KeyNavigation.up: current.input
        }
        PinField {
            id: confirm
            objectName: "confirmPin"
            label: AppLocalizations.texts.confirm_password
            valid: pin.confirmValid
            text: pin.confirm
            input.onTextChanged: pin.confirm = input.text
            input.onSubmitted: pin.submit()
            input.KeyNavigation.tab: okButton
            input.KeyNavigation.down: okButton
            input.KeyNavigation.up: newPin.input
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            NormalBtn {
                id: okButton
                objectName: "panelOk"
                title: AppLocalizations.texts.ok.toUpperCase()
                onClicked: pin.submit()
                KeyNavigation.right: cancelButton
                KeyNavigation.tab: cancelButton
                KeyNavigation.up: confirm.input
            }
            NormalBtn {
                id: cancelButton
                objectName: "panelCancel"
                title: AppLocalizations.texts.cancel.toUpperCase()
                onClicked: root.done()
                KeyNavigation.left: okButton
                KeyNavigation.tab: current.input
                KeyNavigation.up: confirm.input
            }
        }
    }
    Component.onCompleted: current.input.forceActiveFocus()
}
