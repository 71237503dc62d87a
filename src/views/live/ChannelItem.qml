import QtQuick
import Vantoro
import Vantoro.Controls

// A channel row: number, logo (with a note mark for a radio), catch-up
// clock, title with the programme on air and its progress under it,
// favourite heart and, on the selected row, the live mark. The parts sit in
// columns: the number column is as wide as the list's widest number and the
// clock's place is kept on rows without one, so logos and titles line up.
// Rows are made as the list scrolls, so the parts only a few rows show (the
// scrolling title, the icons) are made only where they show.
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
    // The number column's width (the list's widest number).
    property real numberWidth: 0
    // The programme on air (plain text; "" when unknown) and how far it is (0 to 1).
    property string airingTitle
    property real airingProgress: 0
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
        width: Math.max(root.numberWidth, implicitWidth)
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        text: root.number
        color: root.textColor
        font: root.rowFont
    }
    Image {
        id: logo
        objectName: "channelLogo"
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
    // The clock's place is kept on every row while clocks are shown.
    Loader {
        id: clock
        active: root.showArchiveIcon && root.tvArchived
        anchors.left: logo.right
        anchors.leftMargin: root.showArchiveIcon ? 5 : 0
        anchors.verticalCenter: parent.verticalCenter
        width: root.showArchiveIcon ? 16 : 0
        height: 16
        sourceComponent: TintedIcon { name: "timer.png"; color: root.lit ? "black" : "white" }
    }
    // On the logo's corner, so the columns stay where they are.
    Loader {
        id: radioMark
        objectName: "radioMark"
        active: root.radio
        anchors.right: logo.right
        anchors.bottom: logo.bottom
        anchors.rightMargin: -6
        anchors.bottomMargin: -4
        width: 12
        height: 12
        sourceComponent: TintedIcon { name: "audiotrack.png"; color: root.lit ? "black" : "#32AEFB" }
    }
    Item {
        id: titleBox
        objectName: "channelTitleBox"
        anchors.left: clock.right
        anchors.leftMargin: 10
        anchors.right: trail.left
        anchors.rightMargin: 5
        height: parent.height
        readonly property bool withOnAir: root.airingTitle.length > 0
        Item {
            id: titleLine
            width: parent.width
            height: titleBox.withOnAir ? 28 : parent.height
        }
        Text {
            id: plain
            visible: !marquee.active
            anchors.fill: titleLine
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
            anchors.fill: titleLine
            sourceComponent: Marquee {
                text: root.title
                color: root.textColor
                font: root.rowFont
            }
        }
        Text {
            objectName: "channelOnAir"
            visible: titleBox.withOnAir
            y: titleLine.height
            width: parent.width
            height: 14
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.airingTitle
            color: root.lit ? "#99000000" : "#80FFFFFF"
            font.family: AppFonts.family
            font.pixelSize: 13
        }
        Rectangle {
            objectName: "channelOnAirTrack"
            visible: titleBox.withOnAir
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: parent.width
            height: 2
            color: root.lit ? "#33000000" : "#26FFFFFF"
            Rectangle {
                objectName: "channelOnAirProgress"
                // Mirrored layouts fill from the right.
                anchors.left: parent.left
                height: parent.height
                width: parent.width * Math.max(0, Math.min(1, root.airingProgress))
                color: "#32AEFB"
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
