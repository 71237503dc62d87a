import QtQuick
import QtQuick.Dialogs
import Vantoro
import Vantoro.Controls
import Vantoro.Playlists

// The playlist editor: name, address (a web address or a local file picked
// from disk), OK and Cancel.
FocusScope {
    id: root
    objectName: "editPlaylistWidget"

    property alias playlistId: editor.playlistId
    readonly property alias editor: editor
    signal done
    signal restart

    PlaylistEditorController {
        id: editor
        onFinished: root.done()
        onRestartRequested: root.restart()
    }

    Column {
        width: parent.width
        spacing: 12

        NormalInputWidget {
            id: nameField
            objectName: "playlistName"
            width: parent.width
            label: AppLocalizations.texts.playlist_name
            hint: "Name"
            fieldHeight: 40
            valid: editor.nameValid
            text: editor.name
            focus: true
            onChanged: t => editor.name = t
            KeyNavigation.tab: addressField
            KeyNavigation.down: addressField
        }
        NormalInputWidget {
            id: addressField
            objectName: "playlistAddress"
            width: parent.width
            label: AppLocalizations.texts.enter_m3u
            hint: "http://server_domain:8080"
            fieldHeight: 100
            valid: editor.urlValid
            text: editor.address
            onChanged: t => editor.address = t
            KeyNavigation.tab: chooseFile
            KeyNavigation.down: chooseFile
            KeyNavigation.up: nameField
        }
        Row {
            width: parent.width
            spacing: 10
            Rectangle { width: (parent.width - orText.width - 20) / 2; height: 1; color: "white"; anchors.verticalCenter: parent.verticalCenter }
            Text { id: orText; text: "OR"; textFormat: Text.PlainText; color: "white"; font: AppFonts.textDarkTheme.bodyMedium }
            Rectangle { width: (parent.width - orText.width - 20) / 2; height: 1; color: "white"; anchors.verticalCenter: parent.verticalCenter }
        }
        NormalBtn {
            id: chooseFile
            objectName: "chooseFile"
            anchors.horizontalCenter: parent.horizontalCenter
            title: "Choose file"
            radius: 3
            color: "#448AFF"
            // Qt's own file dialog (where the desktop offers none) is made of
            // QML that needs the folder model module: say so if it is missing.
            onClicked: {
                if (QmlModules.available("Qt.labs.folderlistmodel"))
                    picker.open();
                else
                    PopupService.showToast(QmlModules.missingText("Qt.labs.folderlistmodel",
                                                                  "qml6-module-qt-labs-folderlistmodel"));
            }
            KeyNavigation.tab: okButton
            KeyNavigation.down: okButton
            KeyNavigation.up: addressField
        }
        Text {
            objectName: "errorText"
            width: parent.width
            text: editor.errorText
            textFormat: Text.PlainText
            color: "#FF5252"
            horizontalAlignment: Text.AlignHCenter
            font: AppFonts.textDarkTheme.bodyMedium
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            NormalBtn {
                id: okButton
                objectName: "editorOk"
                title: AppLocalizations.texts.ok.toUpperCase()
                enabled: !editor.busy
                onClicked: editor.submit()
                KeyNavigation.right: cancelButton
                KeyNavigation.tab: cancelButton
                KeyNavigation.up: chooseFile
            }
            NormalBtn {
                id: cancelButton
                objectName: "editorCancel"
                title: AppLocalizations.texts.cancel.toUpperCase()
                onClicked: root.done()
                KeyNavigation.left: okButton
                KeyNavigation.tab: nameField
                KeyNavigation.up: chooseFile
            }
        }
    }

    // A cancelled picker changes nothing.
    FileDialog {
        id: picker
        objectName: "filePicker"
        fileMode: FileDialog.OpenFile
        onAccepted: editor.setPickedFile(selectedFile)
    }

    Component.onCompleted: Qt.callLater(() => nameField.forceActiveFocus())
}
