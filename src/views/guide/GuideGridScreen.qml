import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls
import Vantoro.Guide
import Vantoro.Live
import Vantoro.Player

// The guide grid page, over the live TV screen: the channels of its list
// down, time across, a line at now. All rules live in GuideGridController;
// this file draws the window it holds and forwards keys, clicks and the
// wheel.
BackgroundWidget {
    id: root
    objectName: "guideGridScreen"

    // The live screen's channel list and its selected row (the first focus).
    property LiveChannelModel channels: null
    property int startRow: 0
    readonly property GuideGridController controller: ctrl

    // Play channel row `row` of the live screen's list (the page has gone).
    signal channelChosen(int row)
    // The page has gone.
    signal closed

    readonly property int rowHeight: 64
    readonly property int channelWidth: 280
    readonly property int columnWidth: 300
    // What fits: the window the controller keeps.
    readonly property int shownRows: Math.max(1, Math.floor(rowsArea.height / rowHeight))
    readonly property int shownColumns: Math.max(2, Math.floor(timeline.width / columnWidth))
    // Time runs from right to left in a mirrored layout; positions are
    // computed here, so they are mirrored by hand.
    readonly property bool mirrored: LayoutMirroring.enabled

    GuideGridController {
        id: ctrl
        channels: root.channels
        rowsShown: root.shownRows
        columns: root.shownColumns
        onChannelChosen: row => {
            root.chosenRow = row;
            Navigation.pop();
        }
        onProgrammeChosen: channelId => Navigation.push(programPlayer, { channelId: channelId })
    }
    Component.onCompleted: {
        ctrl.focusRow = root.startRow;
        ctrl.toNow();
        grid.forceActiveFocus();
    }
    // The channel plays once the page has gone, so the live screen's focus
    // moves are its own.
    property int chosenRow: -1
    Component.onDestruction: {
        if (root.chosenRow >= 0)
            root.channelChosen(root.chosenRow);
        root.closed();
    }
    StackView.onActivated: grid.forceActiveFocus()

    Component {
        id: programPlayer
        ChannelPlayer {
            objectName: "programPlayer"
            contentType: Enums.ContentsType.program
            isPlaying: true
            autoPlay: true
            isPreview: false
            disposePlayerOnExit: true
            onExit: Navigation.pop()
        }
    }

    Item {
        id: body
        anchors.fill: root.contentItem
        anchors.margins: 10

        // The back button, the day and the focused programme.
        Row {
            id: top
            width: parent.width
            height: 90
            spacing: 15
            BackBtn {
                objectName: "gridBackButton"
                anchors.verticalCenter: parent.verticalCenter
                onClicked: Navigation.pop()
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 80
                spacing: 4
                Text {
                    objectName: "gridDay"
                    textFormat: Text.PlainText
                    text: AppLocalizations.texts.epg + "  " + ctrl.dayText
                    color: "#99FFFFFF"
                    font.family: AppFonts.family
                    font.pixelSize: 26
                }
                Text {
                    objectName: "gridFocusedTitle"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: ctrl.focused.title !== undefined ? ctrl.focused.timeText + "   " + ctrl.focused.title : ""
                    elide: Text.ElideRight
                    color: "white"
                    font.family: AppFonts.family
                    font.pixelSize: 22
                    font.weight: Font.Bold
                }
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: ctrl.focused.description !== undefined ? ctrl.focused.description : ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: "#99FFFFFF"
                    font.family: AppFonts.family
                    font.pixelSize: 16
                }
            }
        }

        // The half-hour marks.
        Item {
            id: header
            anchors.top: top.bottom
            width: parent.width
            height: 36
            Item {
                id: timeline
                x: root.mirrored ? 0 : root.channelWidth
                width: parent.width - root.channelWidth
                height: parent.height
                Repeater {
                    model: ctrl.columnTimes
                    Text {
                        required property int index
                        required property string modelData
                        x: root.mirrored ? timeline.width - (index + 1) * timeline.width / root.shownColumns + 8
                                         : index * timeline.width / root.shownColumns + 8
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: modelData
                        color: "#99FFFFFF"
                        font.family: AppFonts.family
                        font.pixelSize: 17
                    }
                }
            }
        }

        FocusScope {
            id: grid
            objectName: "guideGrid"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            focus: true

            Keys.onPressed: event => {
                const details = ctrl.details.title !== undefined;
                if (details) {
                    if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back || event.key === Qt.Key_Return
                            || event.key === Qt.Key_Enter) {
                        event.accepted = true;
                        ctrl.closeDetails();
                    }
                    return;
                }
                // Right and left follow time, also in a mirrored layout.
                const forward = root.mirrored ? Qt.Key_Left : Qt.Key_Right;
                const backward = root.mirrored ? Qt.Key_Right : Qt.Key_Left;
                event.accepted = true;
                switch (event.key) {
                case forward: ctrl.moveTime(1); break;
                case backward: ctrl.moveTime(-1); break;
                case Qt.Key_Down: ctrl.moveChannel(1); break;
                case Qt.Key_Up: ctrl.moveChannel(-1); break;
                case Qt.Key_PageDown: ctrl.page(1); break;
                case Qt.Key_PageUp: ctrl.page(-1); break;
                case Qt.Key_Home: ctrl.toNow(); break;
                case Qt.Key_Return:
                case Qt.Key_Enter: ctrl.activate(); break;
                case Qt.Key_Escape:
                case Qt.Key_Back: Navigation.pop(); break;
                default: event.accepted = false;
                }
            }

            Item {
                id: rowsArea
                anchors.fill: parent
                clip: true

                // The channel of each row: number, logo, name.
                Repeater {
                    model: ctrl.rows
                    Rectangle {
                        required property int index
                        required property int number
                        required property string title
                        required property string icon
                        required property bool focused
                        x: root.mirrored ? rowsArea.width - root.channelWidth + 6 : 0
                        y: index * root.rowHeight
                        width: root.channelWidth - 6
                        height: root.rowHeight - 4
                        radius: 4
                        color: focused ? "#4D32AEFB" : "#61000000"
                        Text {
                            id: numberText
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            width: 50
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: number
                            color: focused ? "#5BBEFB" : "#99FFFFFF"
                            font.family: AppFonts.family
                            font.pixelSize: 18
                            font.weight: Font.Bold
                        }
                        Image {
                            id: logo
                            anchors.left: numberText.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 32
                            source: icon.startsWith("http") ? icon : ""
                            sourceSize: Qt.size(80, 64)
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            TintedIcon {
                                anchors.fill: parent
                                visible: logo.status !== Image.Ready
                                name: "logo.png"
                            }
                        }
                        Text {
                            objectName: "gridChannelTitle"
                            anchors.left: logo.right
                            anchors.leftMargin: 10
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: title
                            elide: Text.ElideRight
                            color: focused ? "white" : "#CCFFFFFF"
                            font.family: AppFonts.family
                            font.pixelSize: 18
                        }
                    }
                }

                // The programmes of the window.
                Item {
                    id: cellsArea
                    x: root.mirrored ? 0 : root.channelWidth
                    width: timeline.width
                    height: parent.height
                    Repeater {
                        model: ctrl.cells
                        GuideGridCell {
                            required property int index
                            required property int row
                            required property real leftEdge
                            required property real rightEdge
                            required title
                            required timeText
                            required onAir
                            required past
                            required archived
                            required focused
                            required empty
                            objectName: focused ? "focusedCell" : "gridCell"
                            x: (root.mirrored ? 1 - rightEdge : leftEdge) * cellsArea.width
                            y: row * root.rowHeight
                            width: Math.max(4, (rightEdge - leftEdge) * cellsArea.width - 4)
                            height: root.rowHeight - 4
                            onClicked: {
                                grid.forceActiveFocus();
                                ctrl.clickCell(index);
                            }
                        }
                    }
                    // Now.
                    Rectangle {
                        objectName: "nowLine"
                        visible: ctrl.nowPosition >= 0 && ctrl.nowPosition <= 1
                        x: (root.mirrored ? 1 - ctrl.nowPosition : ctrl.nowPosition) * cellsArea.width - 1
                        width: 2
                        height: Math.min(parent.height, Math.min(root.shownRows, ctrl.channelCount) * root.rowHeight)
                        color: "#32AEFB"
                    }
                }
                WheelHandler {
                    onWheel: event => ctrl.scrollRows(event.angleDelta.y > 0 ? -3 : 3)
                }
            }
            // Where the rows shown sit in the whole list.
            Rectangle {
                opacity: ctrl.channelCount > root.shownRows ? 1 : 0
                x: root.mirrored ? 0 : parent.width - width
                y: ctrl.channelCount > 0 ? parent.height * ctrl.topRow / ctrl.channelCount : 0
                width: 4
                height: Math.max(20, ctrl.channelCount > 0 ? parent.height * root.shownRows / ctrl.channelCount : 0)
                radius: 2
                color: "#99FFFFFF"
            }
        }

        // The details of a programme that cannot be played now.
        Rectangle {
            objectName: "gridDetails"
            visible: ctrl.details.title !== undefined
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 900)
            height: Math.min(parent.height - 40, detailsColumn.implicitHeight + 40)
            radius: 10
            color: "#F0201612"
            border.color: "#32AEFB"
            MouseArea { anchors.fill: parent; onClicked: ctrl.closeDetails() }
            Row {
                x: 20
                y: 20
                spacing: 20
                Image {
                    id: picture
                    visible: status === Image.Ready
                    width: visible ? 240 : 0
                    height: 160
                    source: ctrl.details.picture !== undefined && ctrl.details.picture.startsWith("http")
                            ? ctrl.details.picture : ""
                    sourceSize: Qt.size(480, 320)
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                Column {
                    id: detailsColumn
                    width: Math.min(body.width - 80, 860) - (picture.visible ? picture.width + 20 : 0)
                    spacing: 8
                    Text {
                        objectName: "detailsTitle"
                        width: parent.width
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: ctrl.details.title !== undefined ? ctrl.details.title : ""
                        color: "white"
                        font.family: AppFonts.family
                        font.pixelSize: 28
                        font.weight: Font.Bold
                    }
                    Text {
                        width: parent.width
                        visible: text !== ""
                        textFormat: Text.PlainText
                        text: ctrl.details.subTitle !== undefined ? ctrl.details.subTitle : ""
                        color: "#CCFFFFFF"
                        font.family: AppFonts.family
                        font.pixelSize: 20
                    }
                    Text {
                        objectName: "detailsTime"
                        textFormat: Text.PlainText
                        text: ctrl.details.timeText !== undefined ? ctrl.details.dayText + "  " + ctrl.details.timeText : ""
                        color: "#72C6FA"
                        font.family: AppFonts.family
                        font.pixelSize: 18
                    }
                    Text {
                        objectName: "detailsEpisode"
                        width: parent.width
                        visible: text !== ""
                        textFormat: Text.PlainText
                        text: [ctrl.details.episode, ctrl.details.categories].filter(t => t).join("  ·  ")
                        color: "#99FFFFFF"
                        font.family: AppFonts.family
                        font.pixelSize: 16
                    }
                    Text {
                        objectName: "detailsDescription"
                        width: parent.width
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 12
                        elide: Text.ElideRight
                        text: ctrl.details.description !== undefined ? ctrl.details.description : ""
                        color: "white"
                        font.family: AppFonts.family
                        font.pixelSize: 17
                    }
                }
            }
        }
    }
}
