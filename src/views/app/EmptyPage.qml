import QtQuick
import Vantoro.Controls

// The first page of the shell until the splash screen exists: the frame with
// the loading picture.
BackgroundWidget {
    objectName: "emptyPage"
    LoadingGifWidget { anchors.centerIn: parent }
}
