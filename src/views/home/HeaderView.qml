import QtQuick
import Vantoro
import Vantoro.Controls

// The home screen's header: the logo and the title at the start, the section
// buttons at the end, a 2-pixel white line under it. Each button is the
// header focus node of its section code.
FocusScope {
    id: header
    objectName: "homeHeader"

    property var home: null
    property bool large: false

    implicitHeight: content.height + line.height

    // The code of the button holding the keyboard focus, -1 when none does.
    function focusedCode() {
        for (let i = 0; i < buttons.count; ++i) {
            const b = buttons.itemAt(i);
            if (b && b.activeFocus)
                return b.code;
        }
        return -1;
    }
    function focusButton(code) {
        for (let i = 0; i < buttons.count; ++i) {
            const b = buttons.itemAt(i);
            if (b && b.code === code) {
                b.forceActiveFocus(Qt.TabFocusReason);
                return true;
            }
        }
        return false;
    }

    Item {
        id: content
        width: parent.width
        height: (header.large ? 100 : 70) + 20

        Row {
            anchors.left: parent.left
            anchors.leftMargin: header.large ? 50 : 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20

            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "logo.png"
                width: header.large ? 150 : 100
                height: header.large ? 100 : 60
            }
            Text {
                objectName: "homeTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, content.width - buttonRow.width - (header.large ? 150 : 100) - 2 * (header.large ? 50 : 20) - 40)
                text: header.home ? header.home.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 30
            }
        }

        Row {
            id: buttonRow
            anchors.right: parent.right
            anchors.rightMargin: header.large ? 50 : 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20

            Repeater {
                id: buttons
                model: header.home ? header.home.headerCodes : []

                CustomTextButton {
                    id: button
                    required property int modelData
                    readonly property int code: modelData
                    objectName: "header-" + code
                    minimumWidth: 70
                    minimumHeight: 70
                    // Tab belongs to the home screen's key table.
                    activeFocusOnTab: false
                    onClicked: header.home.click(code)

                    TintedIcon {
                        name: header.home.iconName(button.code)
                        width: 40
                        height: 40
                        color: "white"
                    }
                }
            }
        }
    }

    Rectangle {
        id: line
        anchors.top: content.bottom
        width: parent.width
        height: 2
        color: "white"
    }
}
