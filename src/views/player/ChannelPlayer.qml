import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Player

// ChannelPlayer: live television and catch-up, as a preview inside a list or
// over the whole window, with the control bar over the video. The rules are
// in `controller` (ChannelPlayerController).
//
// Interface for the live TV and catch-up screens:
//   player               MediaPlayer, optional. Pass the screen's own player to
//                        keep one stream across the preview and the
//                        full-window player; without it the view makes one
//                        (and disposes it with itself).
//   contentType          Enums.ContentsType.channel (live) or .program
//                        (catch-up of MyApp.content's selected programme).
//   channelId            the channel's id in MyApp.content (the catalogue).
//   isPlaying            play when true (and autoPlay), pause otherwise.
//                        Changes are applied; a redraw never undoes the
//                        user's pause.
//   autoPlay             false: nothing is opened, the view is black.
//   isPreview            the small preview: no bars, no keys, no taps.
//   disposePlayerOnExit  stop (and, if it is the view's own, free) the
//                        player when the user leaves (catch-up: true).
//   radius               corner radius of the picture (the preview's
//                        rounded corners); 0 over the whole window.
//   channelList          optional: the list model the channel was picked
//                        from (a role named "id"). With it, channel up and
//                        down find the neighbour here, do nothing at either
//                        end or when the channel left the list, and ask for
//                        the PIN as a click would (adult or protected).
// Signals (the Part's callbacks):
//   exit()                       the user left the player (Escape, Back).
//   skip(bool next, string id)   channel up (next) or down; `id` is the
//                                allowed neighbour when channelList is set,
//                                "" otherwise (the screen picks it). Catch-up
//                                skips programmes itself and never emits it.
//   reload()                     the bar asks for a retry; live streams are
//                                also opened again here.
//   pictureMode(bool isPip)      picture-in-picture entered or left.
FocusScope {
    id: root
    objectName: "channelPlayer"

    property MediaPlayer player: null
    property int contentType: Enums.ContentsType.channel
    property string channelId
    property bool isPlaying: true
    property bool autoPlay: true
    property bool isPreview: false
    property bool disposePlayerOnExit: false
    property var channelList: null
    property real radius: 0
    readonly property alias controller: controller
    // The player in use: the given one or the view's own.
    readonly property MediaPlayer activePlayer: controller.player
    readonly property alias controlBar: controls

    signal exit
    signal skip(bool next, string channelId)
    // Digits typed in the full window, without a channel list of its own:
    // the screen finds the channel numbered so.
    signal channelNumber(int number)
    signal reload
    signal pictureMode(bool isPip)

    focus: !isPreview

    ChannelPlayerController {
        id: controller
        player: root.player
        contentType: root.contentType
        channelId: root.channelId
        isPlaying: root.isPlaying
        autoPlay: root.autoPlay
        disposePlayerOnExit: root.disposePlayerOnExit
        channelList: root.channelList
        onExitRequested: root.exit()
        onSkipRequested: (next, id) => root.skip(next, id)
        onReloadRequested: root.reload()
        onToastRequested: message => PopupService.showToast(message)
    }
    Component.onCompleted: controller.start()

    // autoPlay off: plain black.
    Rectangle {
        anchors.fill: parent
        color: "black"
        radius: root.radius
        visible: !root.autoPlay
    }

    // The video surface fills the area with black around the letter-boxed
    // picture, so nothing under it is drawn; "4 : 3" makes it 133 % high.
    Item {
        anchors.fill: parent
        visible: root.autoPlay
        clip: true

        VideoItem {
            objectName: "channelVideo"
            player: controller.player
            anchors.centerIn: parent
            width: parent.width
            height: controller.tallPicture ? root.height * 133 / 100 : parent.height
            radius: root.radius
        }
        PlayerControlBarView {
            id: controls
            anchors.fill: parent
            focus: !root.isPreview
            player: controller.player
            contentType: root.contentType
            isPreview: root.isPreview
            radius: root.radius
            itemId: controller.channelId
            channelName: controller.channelName
            channelIcon: controller.channelIcon
            programs: controller.programs
            programIndex: controller.programIndex
            onExit: controller.exit()
            onSkip: (next, index) => controller.skip(next)
            onChannelNumber: number => {
                if (root.channelList)
                    controller.jumpToNumber(number);
                else
                    root.channelNumber(number);
            }
            onReload: controller.reload()
            onPictureMode: isPip => root.pictureMode(isPip)
            onSubtitleSize: size => controller.subtitleSize = size
            onAspect: is4by3 => controller.tallPicture = is4by3
        }
    }
}
