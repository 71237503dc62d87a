import QtQuick
import Vantoro
import Vantoro.Controls

// Laid over a section whose lists neither the provider nor the saved
// catalogue gave: what happened and a button that asks the provider again
// (it is also asked again by itself).
Column {
    id: root
    objectName: "catalogueFailed"

    signal retry

    spacing: 24

    Text {
        objectName: "catalogueFailedText"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "The provider cannot be reached; nothing of this section is saved yet.\nTrying again by itself."
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.4
        color: "white"
        font: AppFonts.textDarkTheme.titleLarge
    }
    NormalBtn {
        id: button
        objectName: "catalogueRetry"
        anchors.horizontalCenter: parent.horizontalCenter
        title: AppLocalizations.texts.reload.toUpperCase()
        btnWidth: 170
        btnHeight: 40
        radius: 4
        color: "#1FFFFFFF"
        onClicked: root.retry()
    }
    // Takes the keyboard focus of the section it covers.
    function takeFocus() { button.forceActiveFocus() }
}
