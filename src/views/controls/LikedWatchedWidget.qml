import QtQuick
import Vantoro
import Vantoro.Controls

// Badges over a poster: the rating chip at the start, the favourite heart at
// the end.
Item {
    id: root

    property bool favourite: false
    property string rating: ""
    property bool showRating: false
    property bool large: false

    implicitWidth: 200
    implicitHeight: chip.visible ? chip.height + 10 : 35

    Rectangle {
        id: chip
        objectName: "ratingChip"
        visible: root.showRating
        x: 5
        y: 5
        height: root.large ? 50 : 35
        width: chipRow.implicitWidth + 10
        radius: 4
        color: "#9E9E9E"
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 4
            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "star.svg"
                color: "#FFC107"
                width: root.large ? 25 : 20
                height: width
            }
            Text {
                objectName: "ratingText"
                anchors.verticalCenter: parent.verticalCenter
                text: ControlText.rating(root.rating)
                textFormat: Text.PlainText
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: root.large ? 20 : 16
                font.weight: Font.Bold
            }
        }
    }
    Rectangle {
        objectName: "favouriteChip"
        visible: root.favourite
        anchors.right: parent.right
        anchors.rightMargin: 5
        y: 5
        width: 25
        height: 25
        radius: 12.5
        color: "#3DFFFFFF"
        TintedIcon {
            anchors.centerIn: parent
            width: 15
            height: 15
            name: "favorite.svg"
            color: "#5BBEFB"
        }
    }
}
