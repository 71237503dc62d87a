import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro
import Vantoro.Controls
import Vantoro.Player

// The control bar over a player's video: top, middle and bottom bars shown on
// mouse movement and hidden 2 s later, the status overlay (spinner, no
// signal), the keys, the track choosers, the settings drawer and the
// picture-in-picture button. The rules live in `bar` (PlayerControlBar); this
// file draws and forwards input. A preview takes no focus and no keys.
FocusScope {
    id: root
    objectName: "playerControlBar"

    required property MediaPlayer player
    property int contentType: Enums.ContentsType.channel
    property bool isPreview: false
    // Corner radius of the player's picture (the no-signal view keeps it).
    property real radius: 0
    property string title
    property string itemId
    property string channelName
    property string channelIcon
    property var programs: []
    // Catch-up: the row of `programs` playing.
    property int programIndex: -1
    readonly property alias bar: bar

    signal exit
    signal skip(bool next, int index)
    signal reload
    signal pictureMode(bool isPip)
    signal subtitleSize(real size)
    signal aspect(bool is4by3)
    signal resumePointExpired(string id)
    // Live: digits typed in the full window asked for this channel number.
    signal channelNumber(int number)
    // Episodes: the down arrow under the control row asks for the episode list.
    signal episodeListRequested

    focus: !isPreview
    activeFocusOnTab: false
    onIsPreviewChanged: if (isPreview) focus = false

    PlayerControlBar {
        id: bar
        player: root.player
        contentType: root.contentType
        isPreview: root.isPreview
        itemId: root.itemId
        programs: root.programs
        programIndex: root.programIndex
        window: root.Window.window
        onExitRequested: root.exit()
        onSkipRequested: (next, index) => root.skip(next, index)
        onReloadRequested: root.reload()
        onPictureModeChanged: isPip => root.pictureMode(isPip)
        onSubtitleSizeChosen: size => root.subtitleSize(size)
        onAspectChosen: is4by3 => root.aspect(is4by3)
        onResumePointExpired: id => root.resumePointExpired(id)
        onChannelNumberRequested: number => root.channelNumber(number)
        onToastRequested: key => PopupService.showToast(AppLocalizations.texts[key])
        onConfirmExitRequested: PopupService.showYesNoAlertDialog(() => bar.confirmExit(),
                                                                  AppLocalizations.texts.playback_description,
                                                                  AppLocalizations.texts.stop_playback, 250)
    }

    Keys.onPressed: event => { event.accepted = bar.handleKey(event.key, event.modifiers); }

    readonly property bool live: contentType === Enums.ContentsType.channel
    readonly property bool barsShown: bar.controlsVisible && !root.isPreview && !bar.pipMode

    function timeText(seconds) { return bar.timeText(seconds); }

    // Mouse moves anywhere over the player, buttons included, show the bars;
    // leaving the player hides them. A handler sees the moves over the
    // buttons too (a hover MouseArea under them would see the mouse leave).
    HoverHandler {
        onPointChanged: if (hovered) bar.mouseMovedTo(point.scenePosition)
        onHoveredChanged: if (!hovered) bar.mouseLeft()
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        acceptedButtons: root.isPreview ? Qt.NoButton : Qt.LeftButton
        // The pointer hides over the picture with the bars.
        cursorShape: root.isPreview || bar.controlsVisible ? Qt.ArrowCursor : Qt.BlankCursor
        onDoubleClicked: bar.doubleClicked()
        onClicked: {
            bar.mouseMoved();
            // A click on the picture gives the keys back to the player.
            if (!root.isPreview)
                root.forceActiveFocus();
        }
        // In picture-in-picture the whole player drags the window.
        onPressed: if (bar.pipMode) root.Window.window.startSystemMove()
    }

    // ---- status overlay ----
    LoadingWidget {
        objectName: "playerLoading"
        anchors.centerIn: parent
        width: 80
        height: 80
        visible: bar.status === Enums.PlayerStatus.buffering && !bar.pipMode
    }
    // A stream that failed shows no frozen picture of what played before.
    Rectangle {
        anchors.fill: parent
        color: "black"
        radius: root.radius
        visible: bar.showNoSignal
        Column {
            anchors.centerIn: parent
            spacing: 12
            NosignalWidget {
                objectName: "playerNoSignal"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(root.width / 2, 300)
                height: width * 0.6
                visible: bar.showNoSignal
            }
            // What happened and what comes next, in words (not in a preview).
            Text {
                objectName: "noSignalText"
                visible: !root.isPreview
                anchors.horizontalCenter: parent.horizontalCenter
                text: "No signal" + (bar.retryIn > 0 ? " \u2013 retrying in " + bar.retryIn + " s" : "")
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 20
            }
            NormalBtn {
                objectName: "noSignalRetry"
                visible: !root.isPreview && !bar.pipMode
                anchors.horizontalCenter: parent.horizontalCenter
                title: "Retry"
                onClicked: bar.retryNow()
            }
        }
    }

    // A film that has ended offers to play again.
    NormalBtn {
        objectName: "playAgain"
        visible: root.contentType === Enums.ContentsType.movie && root.player && root.player.completed
                 && !root.isPreview && !bar.pipMode
        anchors.centerIn: parent
        title: "Play again"
        onClicked: bar.playAgain()
    }

    // What the keys or the wheel just changed, while the bars are hidden.
    Rectangle {
        objectName: "osd"
        visible: osdText.text !== "" && !root.barsShown && !root.isPreview && !bar.pipMode
        anchors { right: parent.right; top: parent.top; margins: 30 }
        width: osdText.implicitWidth + 32
        height: osdText.implicitHeight + 16
        radius: 6
        color: "#CC000000"
        Text {
            id: osdText
            objectName: "osdText"
            anchors.centerIn: parent
            text: bar.osdText
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 24
        }
    }
    // The wheel over the picture changes the volume.
    WheelHandler {
        enabled: !root.isPreview
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => bar.wheel(event.angleDelta.y)
    }

    // ---- picture-in-picture: only the way back ----
    BarButton {
        objectName: "pipOut"
        visible: bar.pipMode && bar.controlsVisible
        anchors { left: parent.left; top: parent.top; margins: 6 }
        icon: "pip_out.png"
        onClicked: bar.leavePip()
    }

    // ---- top bar ----
    Rectangle {
        id: topBar
        objectName: "playerTopBar"
        visible: root.barsShown
        // The bars stay while the pointer is over them.
        HoverHandler { onHoveredChanged: bar.setPointerOnBars(hovered) }
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 60
        color: "#8A000000"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 20
            // The back arrow with its label "Back".
            CustomTextButton {
                objectName: "playerBack"
                padding: 10
                minimumHeight: 44
                radius: 22
                onClicked: bar.goBack()
                Row {
                    spacing: 6
                    TintedIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 26
                        height: 26
                        name: "icon_back.svg"
                        color: "white"
                        mirror: ControlText.isRightToLeft(AppLocalizations.language)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Back"
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 18
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                text: root.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 20
            }
            TimeCounter {}
        }
    }

    // ---- middle bar: volume and picture-in-picture ----
    Item {
        visible: root.barsShown
        anchors { left: parent.left; right: parent.right; bottom: bottomBar.top; bottomMargin: 10 }
        height: 260
        Column {
            width: 100
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            BarButton { objectName: "volumeUp"; anchors.horizontalCenter: parent.horizontalCenter; icon: "volume_plus.png"; onClicked: bar.volumeUp() }
            Slider {
                objectName: "volumeSlider"
                anchors.horizontalCenter: parent.horizontalCenter
                orientation: Qt.Vertical
                height: 140
                from: 0
                to: 1
                value: root.player ? root.player.volume / 200 : 0
                focusPolicy: Qt.NoFocus
                onMoved: bar.setVolumeFraction(value)
            }
            BarButton { objectName: "volumeDown"; anchors.horizontalCenter: parent.horizontalCenter; icon: "volume_minus.png"; onClicked: bar.volumeDown() }
        }
        BarButton {
            objectName: "pipIn"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 20 }
            icon: "pip_in.png"
            onClicked: bar.enterPip()
        }
    }

    // ---- bottom bar ----
    Rectangle {
        id: bottomBar
        objectName: "playerBottomBar"
        visible: root.barsShown
        HoverHandler { onHoveredChanged: bar.setPointerOnBars(hovered) }
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: column.implicitHeight + 20
        color: "#8A000000"
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            spacing: 6

            // Channel and programme (live and catch-up).
            RowLayout {
                visible: root.live || root.contentType === Enums.ContentsType.program
                spacing: 10
                Image {
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 50
                    source: root.channelIcon
                    sourceSize: Qt.size(50, 50)
                    asynchronous: true
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    Layout.fillWidth: true
                    text: root.channelName
                    textFormat: Text.PlainText
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: 20
                }
            }
            // The programme playing (live: on air) at the left, the next one
            // at the right; a programme on air carries the live mark.
            RowLayout {
                objectName: "programRows"
                visible: (root.live || root.contentType === Enums.ContentsType.program)
                         && bar.currentProgram.title !== undefined
                spacing: 6
                Text {
                    visible: bar.isOnAir(bar.currentProgram)
                    text: "● " + (AppLocalizations.texts.live || "LIVE")
                    textFormat: Text.PlainText
                    color: "#FF4040"
                    font.pixelSize: 16
                }
                Text {
                    objectName: "currentProgramLine"
                    Layout.fillWidth: true
                    text: bar.programLine(bar.currentProgram)
                          + (bar.isOnAir(bar.currentProgram) && bar.videoSizeText !== "" ? "   " + bar.videoSizeText : "")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: 16
                }
                Text {
                    objectName: "nextProgramLine"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: bar.programLine(bar.nextProgram)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "#B3FFFFFF"
                    font.pixelSize: 16
                }
                Text {
                    visible: bar.isOnAir(bar.nextProgram)
                    text: "● " + (AppLocalizations.texts.live || "LIVE")
                    textFormat: Text.PlainText
                    color: "#FF4040"
                    font.pixelSize: 16
                }
            }

            // Seek bar (all but live).
            Slider {
                objectName: "seekBar"
                visible: !root.live
                Layout.fillWidth: true
                Layout.preferredHeight: 20
                from: 0
                to: Math.max(1, root.player ? root.player.duration : 1)
                value: root.player ? root.player.position : 0
                focusPolicy: Qt.NoFocus
                onMoved: root.player.seek(value)
                // The time under the pointer, above it.
                HoverHandler { id: seekHover }
                Rectangle {
                    visible: seekHover.hovered
                    x: Math.max(0, Math.min(parent.width - width, seekHover.point.position.x - width / 2))
                    y: -height - 6
                    width: seekTime.implicitWidth + 12
                    height: seekTime.implicitHeight + 6
                    radius: 4
                    color: "#CC000000"
                    Text {
                        id: seekTime
                        objectName: "seekTime"
                        anchors.centerIn: parent
                        text: root.timeText(Math.max(0, Math.min(1, seekHover.point.position.x / parent.parent.width))
                                            * (root.player ? root.player.duration : 0))
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 16
                    }
                }
            }
            // Time, or the live guide line.
            RowLayout {
                visible: !root.live
                Text { text: root.timeText(root.player ? root.player.position : 0); color: "white"; font.pixelSize: 20; textFormat: Text.PlainText }
                Item { Layout.fillWidth: true }
                Text { text: root.timeText(root.player ? root.player.duration : 0); color: "white"; font.pixelSize: 20; textFormat: Text.PlainText }
            }
            ColumnLayout {
                visible: root.live
                Layout.fillWidth: true
                RowLayout {
                    visible: bar.programProgress < 0
                    Text { objectName: "liveMark"; text: "● " + (AppLocalizations.texts.live || "LIVE"); color: "#FF4040"; font.pixelSize: 16; textFormat: Text.PlainText }
                    Text { text: bar.videoSizeText; color: "white"; font.pixelSize: 16; textFormat: Text.PlainText }
                }
                Item {
                    objectName: "guideLine"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 3
                    Rectangle { anchors.fill: parent; color: bar.programProgress < 0 ? "white" : "#3DFFFFFF" }
                    Rectangle {
                        visible: bar.programProgress >= 0
                        height: parent.height
                        width: parent.width * Math.max(0, bar.programProgress)
                        color: "white"
                    }
                }
                RowLayout {
                    visible: bar.programProgress >= 0
                    Text { text: bar.programProgress >= 0 ? bar.programTime(bar.currentProgram.startTimestamp) : ""; color: "white"; font.pixelSize: 14; textFormat: Text.PlainText }
                    Item { Layout.fillWidth: true }
                    Text { text: bar.programProgress >= 0 ? bar.programTime(bar.currentProgram.stopTimestamp) : ""; color: "white"; font.pixelSize: 14; textFormat: Text.PlainText }
                }
            }

            // Control row.
            RowLayout {
                Layout.fillWidth: true
                Row {
                    BarButton { objectName: "audioButton"; icon: "audiotrack.png"; onClicked: chooser.openFor(false) }
                    BarButton { objectName: "subtitleButton"; icon: "subtitle.png"; onClicked: chooser.openFor(true) }
                }
                Item { Layout.fillWidth: true }
                Row {
                    BarButton { objectName: "skipPrevious"; icon: "player_skip_previous.png"; onClicked: bar.skip(false) }
                    BarButton { visible: !root.live; icon: "player_rewind.png"; onClicked: bar.seekBack() }
                    BarButton { objectName: "playPause"; visible: !root.live; icon: bar.pausedOrDone ? "player_play.png" : "player_pause.png"; onClicked: bar.playPause() }
                    BarButton { visible: !root.live; icon: "player_forward.png"; onClicked: bar.seekForward() }
                    BarButton { objectName: "skipNext"; icon: "player_skip_next.png"; onClicked: bar.skip(true) }
                }
                Item { Layout.fillWidth: true }
                Row {
                    BarButton { objectName: "loopButton"; icon: "loop.png"; crossed: bar.loopOn; onClicked: bar.toggleLoop() }
                    BarButton { objectName: "settingsButton"; icon: "icon_settings.png"; onClicked: drawer.open() }
                    BarButton { objectName: "fullScreenButton"; icon: root.Window.window && root.Window.window.visibility === Window.FullScreen ? "fullscreen_exit.png" : "fullscreen.png"; onClicked: bar.toggleFullScreen() }
                }
            }
            // Episodes: the episode list.
            BarButton {
                objectName: "episodeListButton"
                visible: root.contentType === Enums.ContentsType.episod
                Layout.alignment: Qt.AlignHCenter
                icon: "arrow_down.png"
                onClicked: root.episodeListRequested()
            }
        }
    }

    // ---- audio and subtitle choosers ----
    Popup {
        id: chooser
        objectName: "trackChooser"
        property bool subtitles: false
        property var tracks: []
        property int current: -1
        modal: true
        // The list takes the keys: arrows choose, Escape closes.
        focus: true
        anchors.centerIn: Overlay.overlay
        width: 400
        height: Math.min(50 * tracks.length + 250, 600)
        padding: 0
        background: Rectangle { color: "#3D3D3D"; border.color: "white"; border.width: 1.5; radius: 8 }
        function openFor(subtitles) {
            const list = subtitles ? bar.subtitleChoices() : bar.audioChoices();
            if (list.length === 0)
                return;
            chooser.subtitles = subtitles;
            chooser.tracks = list;
            chooser.current = subtitles ? bar.currentSubtitleIndex() : bar.currentAudioIndex();
            chooser.open();
        }
        Column {
            anchors.fill: parent
            anchors.margins: 5
            anchors.bottomMargin: 15
            spacing: 10
            Text {
                text: chooser.subtitles ? AppLocalizations.texts.subtitle : AppLocalizations.texts.audio_track
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 20
                x: 10
            }
            Loader {
                width: parent.width
                height: parent.height - 40
                focus: true
                active: chooser.opened
                sourceComponent: TrackListView {
                    tracks: chooser.tracks
                    currentIndex: chooser.current
                    focus: true
                    onClosed: chooser.close()
                    onChosen: index => chooser.subtitles ? bar.chooseSubtitle(index) : bar.chooseAudio(index)
                }
            }
        }
        onOpened: bar.holdForDialog(true)
        onClosed: {
            bar.holdForDialog(false);
            root.forceActiveFocus();
        }
    }

    // ---- settings drawer ----
    Drawer {
        id: drawer
        objectName: "settingsDrawer"
        edge: Qt.RightEdge
        focus: true
        width: 300
        height: Math.min(drawerColumn.implicitHeight + 30, root.height)
        y: (root.height - height) / 2
        background: Rectangle { color: "#E6202020" }
        onClosed: root.forceActiveFocus()
        // Scrolls where the window is too low for every choice.
        Flickable {
            anchors.fill: parent
            anchors.margins: 15
            contentHeight: drawerColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: drawerColumn
            width: parent.width
            spacing: 6
            // A live stream plays at its own pace: no speeds.
            Text {
                visible: !root.live
                text: AppLocalizations.texts.play_speed
                color: "white"
                font.pixelSize: 18
                textFormat: Text.PlainText
            }
            // Six speeds in three rows of two.
            GridLayout {
                visible: !root.live
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 4
                rowSpacing: 4
                Repeater {
                    model: root.live ? [] : [0.5, 0.75, 1.0, 1.25, 1.5, 2.0]
                    delegate: CheckItem {
                        Layout.fillWidth: true
                        required property real modelData
                        objectName: "rate" + modelData
                        label: "x" + (modelData % 1 === 0 ? modelData.toFixed(1) : modelData)
                        checked: bar.rate === modelData
                        onClicked: { bar.chooseRate(modelData); drawer.close(); }
                    }
                }
            }
            Text { text: AppLocalizations.texts.pip_position; color: "white"; font.pixelSize: 18; textFormat: Text.PlainText }
            Repeater {
                model: ["pip_bottom_right", "pip_top_right", "pip_top_left"]
                delegate: CheckItem {
                    Layout.fillWidth: true
                    required property string modelData
                    required property int index
                    objectName: "pipCorner" + index
                    label: AppLocalizations.texts[modelData]
                    checked: bar.pipCorner === index
                    onClicked: { bar.choosePipCorner(index); drawer.close(); }
                }
            }
            Text {
                text: AppLocalizations.texts.subtitel_size + " (" + Math.round(bar.subtitleSize) + ")"
                color: "white"
                font.pixelSize: 18
                textFormat: Text.PlainText
            }
            Slider {
                objectName: "subtitleSizeSlider"
                Layout.fillWidth: true
                from: 20
                to: 100
                stepSize: 8
                snapMode: Slider.SnapAlways
                value: bar.subtitleSize
                onMoved: bar.chooseSubtitleSize(value)
            }
            Text {
                objectName: "subtitleDelayText"
                text: "Subtitle delay " + (bar.subtitleDelay > 0 ? "+" : "") + bar.subtitleDelay.toFixed(1) + " s"
                color: "white"
                font.pixelSize: 18
                textFormat: Text.PlainText
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                NormalBtn {
                    objectName: "subtitleDelayLess"
                    Layout.fillWidth: true
                    title: "\u2212 0.1 s"
                    onClicked: bar.moveSubtitleDelay(-0.1)
                }
                NormalBtn {
                    objectName: "subtitleDelayMore"
                    Layout.fillWidth: true
                    title: "+ 0.1 s"
                    onClicked: bar.moveSubtitleDelay(0.1)
                }
            }
            Text { text: AppLocalizations.texts.aspect_rate; color: "white"; font.pixelSize: 18; textFormat: Text.PlainText }
            Repeater {
                model: ["16 : 9", "4 : 3"]
                delegate: CheckItem {
                    Layout.fillWidth: true
                    required property string modelData
                    required property int index
                    objectName: "aspect" + index
                    label: modelData
                    checked: bar.aspectIndex === index
                    onClicked: { bar.chooseAspect(index); drawer.close(); }
                }
            }
            // How the picture meets the window, as mpv applies it.
            Repeater {
                model: ["Fit", "Fill", "Stretch"]
                delegate: CheckItem {
                    Layout.fillWidth: true
                    required property string modelData
                    required property int index
                    objectName: "fit" + index
                    label: modelData
                    checked: bar.pictureFit === index
                    onClicked: { bar.choosePictureFit(index); drawer.close(); }
                }
            }
        }
        }
    }
}
