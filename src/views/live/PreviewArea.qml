import QtQuick
import Vantoro

// The live video of the screen: one player kept across the preview and the
// full window. It opens the current channel's address when the screen may
// play and the address differs from the one playing.
Item {
    id: root

    property string source
    property bool playing: true
    property bool autoPlay: true
    readonly property MediaPlayer player: mediaPlayer

    signal clicked

    function open() {
        if (!root.autoPlay || root.source === "")
            return;
        if (mediaPlayer.source !== root.source)
            mediaPlayer.open(root.source, mediaPlayer.userAgentHeaders(), root.playing);
    }

    onSourceChanged: open()
    onAutoPlayChanged: open()
    onPlayingChanged: root.playing ? mediaPlayer.play() : mediaPlayer.pause()
    Component.onCompleted: open()

    MediaPlayer { id: mediaPlayer }

    Rectangle { anchors.fill: parent; color: "black" }
    VideoItem {
        objectName: "liveVideo"
        visible: root.autoPlay
        anchors.fill: parent
        player: mediaPlayer
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
