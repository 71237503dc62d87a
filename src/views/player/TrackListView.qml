import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls

// The track list of the audio and subtitle choosers: one row per track, the
// current one marked; OK hands the marked index to `chosen`, Cancel closes.
FocusScope {
    id: root
    property var tracks: []
    property int currentIndex: -1
    signal chosen(int index)
    signal closed

    implicitWidth: 390
    implicitHeight: Math.min(50 * tracks.length + 150, 500)

    function label(track) {
        const t = AppLocalizations.texts;
        let text = track.id === "no" ? t.off : track.id === "auto" ? t.auto
                 : track.title !== "" ? track.title : track.language !== "" ? track.language : t.unknown;
        return (text || "").toUpperCase();
    }

    ListView {
        id: list
        objectName: "trackList"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; bottomMargin: 10 }
        clip: true
        focus: true
        model: root.tracks
        currentIndex: root.currentIndex
        keyNavigationEnabled: true
        Component.onCompleted: if (root.currentIndex > 7) Qt.callLater(() => list.positionViewAtIndex(root.currentIndex - 3, ListView.Beginning))
        delegate: Rectangle {
            required property var modelData
            required property int index
            width: ListView.view.width
            height: 50
            color: ListView.isCurrentItem ? "#3341F4" : (rowMouse.containsMouse ? "#33FFFFFF" : "transparent")
            radius: 4
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 15
                width: parent.width - 30
                text: root.label(parent.modelData)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 18
            }
            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: list.currentIndex = parent.index
            }
        }
        Keys.onReturnPressed: okButton.clicked()
        Keys.onEscapePressed: root.closed()
    }
    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: 10
        NormalBtn {
            objectName: "trackCancel"
            title: (AppLocalizations.texts.cancel || "").toUpperCase()
            onClicked: root.closed()
        }
        NormalBtn {
            id: okButton
            objectName: "trackOk"
            title: (AppLocalizations.texts.ok || "").toUpperCase()
            onClicked: {
                // The pick is handed on before closing: the chooser's list
                // goes away with the dialog.
                if (list.currentIndex >= 0)
                    root.chosen(list.currentIndex);
                root.closed();
            }
        }
    }
}
