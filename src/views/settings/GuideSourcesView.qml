import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Settings

// The playlist's extra guide addresses: the list (Delete or Enter on a row
// removes it), a field to add one (Enter adds), the sources whose last read
// failed, and Close. Up and Down move between the parts.
FocusScope {
    id: root
    objectName: "guideSourcesPanel"

    readonly property alias controller: sources
    signal done

    GuideSourcesController { id: sources }

    Column {
        anchors.fill: parent
        spacing: 10

        Rectangle {
            width: parent.width
            height: 44
            radius: 6
            color: "#1AFFFFFF"
            border.width: 2
            border.color: field.activeFocus ? "white" : "#4DFFFFFF"
            TextField {
                id: field
                objectName: "guideAddressField"
                anchors.fill: parent
                anchors.margins: 2
                focus: true
                placeholderText: "https://… or /path/to/guide.xml.gz"
                color: "white"
                placeholderTextColor: "#80FFFFFF"
                font.family: AppFonts.family
                font.pixelSize: 17
                background: null
                Keys.onReturnPressed: if (sources.add(text)) text = ""
                Keys.onEnterPressed: if (sources.add(text)) text = ""
                KeyNavigation.down: list.count > 0 ? list : closeButton
            }
        }
        Text {
            objectName: "guideAddressError"
            width: parent.width
            visible: text !== ""
            textFormat: Text.PlainText
            text: sources.error
            color: "#FF8A80"
            font.family: AppFonts.family
            font.pixelSize: 15
        }
        ListView {
            id: list
            objectName: "guideAddressList"
            width: parent.width
            height: Math.min(count, 4) * 44
            clip: true
            model: sources.addresses
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                required property int index
                required property string modelData
                width: ListView.view.width
                height: 44
                radius: 4
                color: list.activeFocus && ListView.isCurrentItem ? "white" : "transparent"
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.right: removeIcon.left
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData
                    elide: Text.ElideMiddle
                    color: list.activeFocus && parent.ListView.isCurrentItem ? "black" : "white"
                    font.family: AppFonts.family
                    font.pixelSize: 16
                }
                Text {
                    id: removeIcon
                    objectName: "guideAddressRemove"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: "✕"
                    color: list.activeFocus && parent.ListView.isCurrentItem ? "black" : "#CCFFFFFF"
                    font.pixelSize: 18
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -8
                        cursorShape: Qt.PointingHandCursor
                        onClicked: sources.remove(index)
                    }
                }
            }
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Delete || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    event.accepted = true;
                    sources.remove(currentIndex);
                    if (count === 0)
                        field.forceActiveFocus();
                } else if (event.key === Qt.Key_Up && currentIndex === 0) {
                    event.accepted = true;
                    field.forceActiveFocus();
                } else if (event.key === Qt.Key_Down && currentIndex === count - 1) {
                    event.accepted = true;
                    closeButton.forceActiveFocus();
                }
            }
        }
        // The sources whose last read failed (each "address: reason").
        ListView {
            objectName: "guideFailureList"
            width: parent.width
            height: Math.max(0, root.height - y - closeButton.height - 10)
            clip: true
            interactive: contentHeight > height
            model: sources.failures
            delegate: Text {
                required property string modelData
                width: ListView.view.width
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                text: modelData
                color: "#FF8A80"
                font.family: AppFonts.family
                font.pixelSize: 15
            }
        }
        NormalBtn {
            id: closeButton
            objectName: "guideSourcesClose"
            anchors.horizontalCenter: parent.horizontalCenter
            title: AppLocalizations.texts.ok.toUpperCase()
            onClicked: root.done()
            KeyNavigation.up: list.count > 0 ? list : field
        }
    }
}
