import QtQuick
import Vantoro
import Vantoro.Controls

// The account box: the device's MAC address and device key (selectable) and
// the provider account's expiry. A click outside or Escape closes it.
DialogBox {
    id: dialog
    objectName: "accountDialog"

    property var home: null

    width: 700
    height: 350
    barrier: "#EA000000"
    fill: "#141414"
    borderColor: "#141414"
    borderWidth: 1.5

    Column {
        width: dialog.width
        height: dialog.height
        LayoutMirroring.enabled: ControlText.isRightToLeft(AppLocalizations.language)
        LayoutMirroring.childrenInherit: true

        // The band with rounded top corners.
        Rectangle {
            id: band
            width: parent.width
            height: 60
            radius: 8
            color: "#3341F4"
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            Text {
                anchors.centerIn: parent
                text: AppLocalizations.texts.account
                textFormat: Text.PlainText
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 20
                font.weight: Font.Bold
            }
        }

        Repeater {
            model: [
                { label: "mac_address", value: dialog.home ? dialog.home.macAddress : "", selectable: true, name: "accountMac" },
                { label: "device_key", value: dialog.home ? dialog.home.deviceKey : "", selectable: true, name: "accountKey" },
                { label: "playlist_expire_date", value: dialog.home ? dialog.home.expiryText : "", selectable: false, name: "accountExpiry" }
            ]
            Item {
                id: entry
                required property var modelData
                width: parent.width
                height: (dialog.height - band.height) / 3
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 40
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 15
                    Text {
                        text: AppLocalizations.texts[entry.modelData.label] + " :"
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: AppFonts.family
                        font.pixelSize: 18
                    }
                    TextEdit {
                        objectName: entry.modelData.name
                        text: entry.modelData.value
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: entry.modelData.selectable
                        color: "white"
                        font.family: AppFonts.family
                        font.pixelSize: 18
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
}
