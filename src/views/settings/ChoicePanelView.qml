import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Settings

// A settings panel of check rows (language, time format, refresh period,
// live sort, clear history) with OK and Cancel. The arrows move the focus
// over the rows, Enter or Space marks the focused one.
FocusScope {
    id: root
    objectName: "choicePanel"

    property alias kind: panel.kind
    readonly property alias panel: panel
    signal done

    SettingsChoicePanel { id: panel }

    Column {
        anchors.fill: parent
        spacing: 10

        ListView {
            id: list
            objectName: "choiceList"
            width: parent.width
            height: parent.height - buttons.height - 10
            clip: true
            focus: true
            model: panel
            currentIndex: panel.focusedIndex
            boundsBehavior: Flickable.StopAtBounds
            // The list holds the focus and gives it to its current row, which
            // draws its ring inside the list's edge.
            delegate: CheckItem {
                required property int index
                required property var model
                objectName: "choice" + index
                width: ListView.view.width
                height: 56
                label: model.label
                checked: model.checked
                activeFocusOnTab: false
                ringInside: true
                onClicked: panel.choose(index)
            }
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    panel.choose(panel.focusedIndex);
                    event.accepted = true;
                } else if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
                    if (!panel.moveFocus(event.key === Qt.Key_Down ? 1 : -1) && event.key === Qt.Key_Down)
                        okButton.forceActiveFocus();
                    event.accepted = true;
                }
            }
            KeyNavigation.tab: okButton
            // Once the dialog has given the list its height: the chosen entry
            // in sight with the three before it above it (reachable with Up).
            property bool placed: false
            function place() {
                if (placed || height <= 0 || count === 0)
                    return;
                placed = true;
                positionViewAtIndex(Math.max(0, panel.focusedIndex - 3), ListView.Beginning);
            }
            onHeightChanged: place()
            onCountChanged: place()
            Component.onCompleted: place()
        }
        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            NormalBtn {
                id: okButton
                objectName: "panelOk"
                title: AppLocalizations.texts.ok.toUpperCase()
                onClicked: {
                    panel.apply();
                    root.done();
                }
                KeyNavigation.right: cancelButton
                KeyNavigation.tab: cancelButton
                KeyNavigation.up: list
            }
            NormalBtn {
                id: cancelButton
                objectName: "panelCancel"
                title: AppLocalizations.texts.cancel.toUpperCase()
                onClicked: root.done()
                KeyNavigation.left: okButton
                KeyNavigation.tab: list
                KeyNavigation.up: list
            }
        }
    }
}
