import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Vantoro
import Vantoro.Controls
import Vantoro.Player

// PlayerScreen: one film or one episode over the whole window, with the
// control bar, the resume question, previous and next film of the category
// or episode of the selected season, and (episodes) the episode list. The
// rules are in `controller` (PlayerScreenController); its player goes with
// the page.
//
// Interface for the film, series and search screens:
//   Open it with PlayerScreens.openFilm(filmId) or
//   PlayerScreens.openEpisode(episodId), or Navigation.open(Navigation.MediaPlayer,
//   properties): it is pushed on the window's page stack.
//   The film is looked up in MyApp.content, the episode among MyApp.episods'
//   episodes (load the series there first and select its season; the
//   episode list and next/previous use the selected season).
//   Properties, when pushed by hand:
//     contentType   Enums.ContentsType.movie or .episod
//     itemId        the film's or the episode's id
//   Signal closed(): the user left (the page pops itself through Navigation).
//   Leaving or skipping saves the resume point; closing the application
//   while it plays saves it too.
BackgroundWidget {
    id: root
    objectName: "playerScreen"

    property int contentType: Enums.ContentsType.movie
    property string itemId
    readonly property alias controller: playerController
    readonly property MediaPlayer player: playerController.player
    readonly property alias controlBar: controls

    signal closed

    titleBar: playerController.titleBarVisible
    focus: true

    PlayerScreenController {
        id: playerController
        contentType: root.contentType
        itemId: root.itemId
        onResumeQuestionRequested: (timeText, target) => PopupService.showYesNoAlertDialog(
                                       () => playerController.resume(),
                                       AppLocalizations.texts.resume_plyaback_from_ast_position + "\n" + timeText,
                                       AppLocalizations.texts.resume, 270, () => playerController.declineResume())
        onCloseRequested: {
            root.closed();
            Navigation.pop();
        }
    }
    Component.onCompleted: {
        playerController.start();
        controls.forceActiveFocus();
    }
    StackView.onActivated: controls.forceActiveFocus()

    Item {
        id: stage
        anchors.fill: parent
        clip: true
        Rectangle {
            anchors.fill: parent
            color: "black"
        }
        VideoItem {
            objectName: "playerScreenVideo"
            player: playerController.player
            anchors.centerIn: parent
            width: parent.width
            height: playerController.tallPicture ? root.Window.height * 133 / 100 : parent.height
        }
        PlayerControlBarView {
            id: controls
            anchors.fill: parent
            focus: true
            player: playerController.player
            contentType: playerController.contentType
            title: playerController.title
            itemId: playerController.itemId
            onExit: playerController.exit()
            onSkip: (next, index) => playerController.skip(next, index)
            // A film or an episode is not opened again: the bar only redraws.
            onReload: {}
            onPictureMode: isPip => playerController.titleBarVisible = !isPip
            onSubtitleSize: size => playerController.subtitleSize = size
            onAspect: is4by3 => playerController.tallPicture = is4by3
            onResumePointExpired: id => playerController.resumePointExpired(id)
            onEpisodeListRequested: episodeSheet.open()
        }
    }

    // The episode list, as wide as the window, at the bottom.
    Popup {
        id: episodeSheet
        objectName: "episodeSheet"
        parent: Overlay.overlay
        modal: true
        x: 0
        y: parent ? parent.height - height : 0
        width: parent ? parent.width : 0
        height: list.implicitHeight
        padding: 0
        background: Item {}
        onOpened: {
            list.focusPlaying();
            list.forceActiveFocus();
        }
        onClosed: controls.forceActiveFocus()
        PlayerEpisodList {
            id: list
            anchors.fill: parent
            controller: playerController
            fullScreen: root.Window.window && root.Window.window.visibility === Window.FullScreen
            onPicked: index => {
                episodeSheet.close();
                if (index >= 0)
                    controls.bar.skip(true, index);
            }
        }
    }
}
