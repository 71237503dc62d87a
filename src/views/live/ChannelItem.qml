import QtQuick
import Vantoro
import Vantoro.Controls

// A channel row: number, logo, catch-up clock, radio mark, title, favourite heart and,
// on the selected row, the live mark. Rows are made as the list scrolls, so
// the parts only a few rows show (the scrolling title, the icons) are made
// only where they show.
Item {
    id: root

    property int number: 0
    property string title
    property string icon
    property bool liked: false
    property bool tvArchived: false
    property bool radio: false // an audio channel: marked beside its logo
    property bool showArchiveIcon: false
    property bool selected: false
    readonly property bool hovered: mouse.containsMouse
    readonly property bool lit: hovered || activeFocus

    signal clicked

    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        visible: root.lit
        color: "white"
    }
    readonly property color textColor: root.lit ? "black" : root.selected ? "#5BBEFB" : "#99FFFFFF"
    readonly property font rowFont: Qt.font({ family: AppFonts.family, pixelSize: 18,
                                              weight: root.selected ? Font.Bold : Font.Medium })
    Text {
        id: numberText
        objectName: "channelNumber"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.number
        color: root.textColor
        font: root.rowFont
    }
    Image {
        id: logo
        anchors.left: numberText.right
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 20
        source: root.icon.startsWith("http") ? root.icon : ""
        sourceSize: Qt.size(50, 40)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        Image {
            anchors.fill: parent
            visible: logo.status !== Image.Ready
            source: Assets.url("logo.png")
            sourceSize: Qt.size(50, 40)
            fillMode: Image.PreserveAspectFit
        }
    }
    Loader {
        id: clock
        active: root.showArchiveIcon && root.tvArchived
        anchors.left: logo.right
        anchors.leftMargin: active ? 5 : 0
        anchors.verticalCenter: parent.verticalCenter
        width: active ? 16 : 0
        height: 16
        sourceComponent: TintedIcon { name: "timer.png"; color: root.lit ? "black" : "white" }
    }
    Loader {
        id: radioMark
        objectName: "radioMark"
        active: root.radio
        anchors.left: clock.right
        anchors.leftMargin: active ? 5 : 0
        anchors.verticalCenter: parent.verticalCenter
        width: active ? 16 : 0
        height: 16
        sourceComponent: TintedIcon { name: "audiotrack.png"; color: root.lit ? "black" : "white" }
    }
    Item {
        id: titleBox
        anchors.left: radioMark.right
        anchors.leftMargin: 10
        anchors.right: trail.left
        anchors.rightMargin: 5
        height: parent.height
        Text {
            id: plain
            visible: !marquee.active
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.title
            color: root.textColor
            font: root.rowFont
        }
        Loader {
            id: marquee
            // Only a title that does not fit scrolls.
            active: (root.selected || root.hovered) && plain.implicitWidth > titleBox.width
            anchors.fill: parent
            sourceComponent: Marquee {
                text: root.title
                color: root.textColor
                font: root.rowFont
            }
        }
    }
    Loader {
        id: trail
        active: root.selected || root.liked
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: active ? (root.selected ? 30 : 20) : 0
        height: 20
        sourceComponent: TintedIcon {
            name: root.selected ? "live-format.png" : "favorite.svg"
            color: root.selected ? "red" : "#32AEFB"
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
