import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Home

// The first page: the logo animation and, once known, the device's MAC
// address and device key, while the device signs in to the portal. The
// selection then asks the shell for the home screen.
BackgroundWidget {
    id: splash
    objectName: "splashScreen"

    readonly property alias controller: controller

    SplashController {
        id: controller
        // Only the page the user sees answers the window's close requests.
        active: splash.StackView.view ? splash.StackView.status === StackView.Active : splash.visible
    }

    LoadingGifWidget {
        id: picture
        anchors.centerIn: parent
    }
    Text {
        objectName: "splashPortalText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: picture.bottom
        anchors.topMargin: 24
        text: controller.portalText
        textFormat: Text.PlainText
        color: "white"
        font: AppFonts.textDarkTheme.titleMedium
    }

    Column {
        objectName: "splashIdentity"
        visible: controller.identityKnown
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 20
        spacing: 8

        component IdentityLine: TextEdit {
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            color: "white"
            font.family: AppFonts.family
            font.pixelSize: 18
        }
        IdentityLine {
            objectName: "splashMacAddress"
            text: AppLocalizations.texts.mac_address + " : " + controller.macAddress
        }
        IdentityLine {
            objectName: "splashDeviceKey"
            text: AppLocalizations.texts.device_key + " : " + controller.deviceKey
        }
    }

    Component.onCompleted: controller.start()
}
