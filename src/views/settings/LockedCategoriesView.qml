import QtQuick
import Vantoro
import Vantoro.Controls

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
            delegate: CheckItem {
                required property int index
                required property string title
                required property bool checked
                width: ListView.view.width
                height: 56
                label: title
                checked: checked
                focus: ListView.isCurrentItem
                onClicked: {
                    list.currentIndex = index;
                    locked.toggle(index);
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
