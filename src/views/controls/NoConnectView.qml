import QtQuick
import Vantoro
import Vantoro.Controls

// Shown while the maker's server cannot be reached: the message, a picture,
// and the reload and exit buttons. A click outside does not close it; Escape
// does nothing either (the user picks one of the two).
DialogBox {
    id: view
    objectName: "noConnectView"

    signal retry

    closeOnBarrier: false
    barrier: "#DE000000"
    fill: "transparent"
    borderWidth: 0
    width: parent ? parent.width : 1300
    height: parent ? parent.height : 800

    Column {
        anchors.centerIn: parent
        spacing: 30

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "We are currently in the process of updating our server\nand will be back online shortly."
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.5
            color: "white"
            font: AppFonts.textDarkTheme.headlineMedium
        }
        TintedIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "image_connection.png"
            width: 400
            height: 300
            opacity: 0.7
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            NormalBtn {
                id: reload
                objectName: "reloadButton"
                title: AppLocalizations.texts.reload.toUpperCase()
                btnWidth: 170
                btnHeight: 40
                radius: 4
                color: "#1FFFFFFF"
                focus: true
                KeyNavigation.tab: exit
                KeyNavigation.right: exit
                KeyNavigation.backtab: exit
                onClicked: {
                    view.close();
                    view.retry();
                }
            }
            NormalBtn {
                id: exit
                objectName: "exitButton"
                title: AppLocalizations.texts.exit.toUpperCase()
                btnWidth: 170
                btnHeight: 40
                radius: 4
                color: "#1FFFFFFF"
                KeyNavigation.tab: reload
                KeyNavigation.left: reload
                KeyNavigation.backtab: reload
                onClicked: AppWindow.closeNow()
            }
        }
    }
    onOpened: reload.forceActiveFocus()
}
