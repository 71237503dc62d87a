import QtQuick
import Vantoro

// A guide line under the preview: start and stop times, then the title.
// The programme on air (the first line) is drawn in blue.
Row {
    id: root

    property string startText
    property string stopText
    property string title
    property bool onAir: false

    spacing: 20
    readonly property color textColor: onAir ? "#72C6FA" : "white"

    Text {
        id: times
        textFormat: Text.PlainText
        text: root.startText + " - " + root.stopText
        color: root.textColor
        font.family: AppFonts.family
        font.pixelSize: 17
    }
    Text {
        objectName: "programTitle"
        width: Math.max(0, root.width - times.width - root.spacing)
        textFormat: Text.PlainText
        text: root.title
        elide: Text.ElideRight
        maximumLineCount: 1
        color: root.textColor
        font.family: AppFonts.family
        font.pixelSize: 17
    }
}
