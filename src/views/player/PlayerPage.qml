import QtQuick
import Vantoro
import Vantoro.Controls

// A full-window player page: its own MediaPlayer (destroyed with the page),
// the video letter-boxed on black, subtitles in the stored style and the
// control bar. Owners set `source` and the bar's texts and answer its signals;
// a live page reopens its address when the bar asks for a retry.
FocusScope {
    id: root
    objectName: "playerPage"

    property string source
    property bool localSource: false
    property int contentType: Enums.ContentsType.channel
    property string title
    property string channelName
    property string channelIcon
    property var programs: []
    property bool tallPicture: false
    readonly property MediaPlayer player: mediaPlayer
    readonly property alias controlBar: controls

    signal exit
    signal skip(bool next, int index)

    function open() {
        if (root.source === "")
            return;
        // The playlist's user agent goes with every request.
        mediaPlayer.open(root.source, mediaPlayer.userAgentHeaders(), true, root.localSource);
    }

    focus: true
    onSourceChanged: open()
    Component.onCompleted: open()

    MediaPlayer { id: mediaPlayer }

    Rectangle { anchors.fill: parent; color: "black" }
    VideoItem {
        objectName: "playerVideo"
        player: mediaPlayer
        anchors.centerIn: parent
        width: parent.width
        height: root.tallPicture ? parent.height * 1.33 : parent.height
    }
    PlayerControlBarView {
        id: controls
        anchors.fill: parent
        focus: true
        player: mediaPlayer
        contentType: root.contentType
        title: root.title
        channelName: root.channelName
        channelIcon: root.channelIcon
        programs: root.programs
        onExit: root.exit()
        onSkip: (next, index) => root.skip(next, index)
        onReload: root.open()
        onAspect: is4by3 => root.tallPicture = is4by3
    }
}
