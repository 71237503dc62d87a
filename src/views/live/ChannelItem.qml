import QtQuick
import Vantoro
import Vantoro.Controls

// A channel row: number, logo, catch-up clock, title, favourite heart and,
// on the selected row, the live mark.
Item {
    id: root

    property int number: 0
    property string title
    property string icon
    property bool liked: false
    property bool tvArchived: false
    property bool showArchiveIcon: false
    property bool selected: false
    readonly property bool hovered: mouse.containsMouse

    signal clicked

    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        color: root.hovered || root.activeFocus ? "white" : "transparent"
    }
    readonly property color textColor: root.hovered || root.activeFocus ? "black"
                                       : root.selected ? "#5BBEFB" : "#99FFFFFF"
    Row {
        id: lead
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.number
            color: root.textColor
            font.family: AppFonts.family
            font.pixelSize: 18
            font.weight: root.selected ? Font.Bold : Font.Medium
        }
        Item { width: 20; height: 1 }
        Item {
            width: 25
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            Image {
                id: logo
                anchors.fill: parent
                source: root.icon.startsWith("http") ? root.icon : ""
                sourceSize: Qt.size(50, 40)
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            TintedIcon {
                anchors.fill: parent
                visible: logo.status !== Image.Ready
                name: "logo.png"
                color: root.hovered ? "#281D17" : "transparent"
            }
        }
        Item { width: 5; height: 1; visible: clock.visible }
        TintedIcon {
            id: clock
            visible: root.showArchiveIcon && root.tvArchived
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            name: "timer.png"
            color: root.hovered || root.activeFocus ? "black" : "white"
        }
        Item { width: 10; height: 1 }
    }
    Marquee {
        id: marquee
        visible: root.selected || root.hovered
        anchors.left: lead.right
        anchors.right: trail.left
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        color: root.textColor
        font.family: AppFonts.family
        font.pixelSize: 18
        font.weight: root.selected ? Font.Bold : Font.Medium
    }
    Text {
        visible: !marquee.visible
        anchors.fill: marquee
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        text: root.title
        color: root.textColor
        font: marquee.font
    }
    Row {
        id: trail
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        TintedIcon {
            visible: root.liked && !root.selected
            width: 20
            height: 20
            name: "favorite.svg"
            color: "#32AEFB"
        }
        TintedIcon {
            visible: root.selected
            width: 30
            height: 20
            name: "live-format.png"
            color: "red"
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
