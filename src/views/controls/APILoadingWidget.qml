import QtQuick
import Vantoro.Controls

// The spinner in a transparent 500 by 500 box, laid over a screen while a
// request runs.
Item {
    implicitWidth: 500
    implicitHeight: 500
    LoadingWidget { anchors.centerIn: parent }
}
