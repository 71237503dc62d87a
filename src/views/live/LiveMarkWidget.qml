import QtQuick
import Vantoro

// The red "Live" badge of the live player's bar.
Item {
    implicitWidth: badge.width + 5
    implicitHeight: badge.height

    Rectangle {
        id: badge
        width: label.implicitWidth + 10
        height: label.implicitHeight + 4
        radius: 6
        color: "red"
        Text {
            id: label
            anchors.centerIn: parent
            text: "Live"
            color: "white"
            font.family: AppFonts.family
            font.pixelSize: AppFonts.textDarkTheme.titleSmall.pixelSize
            font.weight: AppFonts.textDarkTheme.titleSmall.weight
        }
    }
}
