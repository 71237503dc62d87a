import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Settings

// The protected categories of one kind: a check row per category; OK stores
// the marked ones.
FocusScope {
    id: root
    objectName: "lockedCategoriesPanel"

    property alias kind: locked.kind
    readonly property alias model: locked
    signal done

    LockedCategoriesModel { id: locked }

    Column {
        anchors.fill: parent
        spacing: 10

        ListView {
            id: list
            objectName: "lockedList"
            width: parent.width
            height: parent.height - buttons.height - 10
            clip: true
            focus: true
            model: locked
            reuseItems: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            // The list holds the focus and gives it to its current row, which
            // draws its ring inside the list's edge.
            delegate: CheckItem {
                required property int index
                required property var model
                width: ListView.view.width
                height: 56
                label: model.title
                checked: model.checked
                activeFocusOnTab: false
                ringInside: true
                onClicked: {
                    list.currentIndex = index;
                    locked.toggle(index);
                }
            }
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    locked.toggle(currentIndex);
                    event.accepted = true;
                }
            }
            Keys.onDownPressed: event => {
                if (currentIndex + 1 < count)
                    incrementCurrentIndex();
                else
                    okButton.forceActiveFocus();
            }
            KeyNavigation.tab: okButton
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
                    locked.save();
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
