import QtQuick
import Vantoro
import Vantoro.Controls
import Vantoro.Vod

// The facts row of the film and series pages: year, length, languages,
// video codec and rating, each only when known.
Row {
    id: root
    property var controller
    property bool codecChip: false
    spacing: 8

    component Dot: Text {
        text: "."
        color: "white"
        font.family: AppFonts.family
        font.pixelSize: 18
        anchors.verticalCenter: parent.verticalCenter
    }
    component Fact: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: AppFonts.family
        font.pixelSize: 18
        anchors.verticalCenter: parent.verticalCenter
    }

    // A dot only between two facts that are shown.
    readonly property bool hasLength: root.controller.durationText.length > 0
    readonly property bool hasLanguages: root.controller.languageCount.length > 0

    Fact { objectName: "factYear"; text: root.controller.releaseYear; visible: text.length > 0 }
    Dot { visible: root.controller.releaseYear.length > 0 && (root.hasLength || root.hasLanguages) }
    TintedIcon {
        visible: root.controller.durationText.length > 0
        name: "timer.png"; color: "white"; width: 20; height: 20
        anchors.verticalCenter: parent.verticalCenter
    }
    Fact { objectName: "factDuration"; text: root.controller.durationText; visible: text.length > 0 }
    Dot { visible: root.hasLength && root.hasLanguages }
    Fact {
        objectName: "factLanguages"
        visible: root.controller.languageCount.length > 0
        text: root.controller.languageCount + " " + AppLocalizations.texts.language
    }
    Rectangle {
        visible: root.controller.codecName.length > 0
        color: root.codecChip ? "#1AFFFFFF" : "transparent"
        border.color: "#66FFFFFF"
        radius: 5
        width: codec.implicitWidth + 14
        height: codec.implicitHeight + 6
        anchors.verticalCenter: parent.verticalCenter
        Text {
            id: codec
            anchors.centerIn: parent
            text: root.controller.codecName
            textFormat: Text.PlainText
            color: "white"
            font.family: AppFonts.family
            font.pixelSize: 15
        }
    }
    Rectangle {
        visible: root.controller.ratingText.length > 0
        color: "#1AFFFFFF"
        radius: 5
        width: rating.implicitWidth + 14
        height: rating.implicitHeight + 6
        anchors.verticalCenter: parent.verticalCenter
        Text {
            id: rating
            objectName: "factRating"
            anchors.centerIn: parent
            text: root.controller.ratingText
            textFormat: Text.PlainText
            color: "white"
            font.family: AppFonts.family
            font.pixelSize: 15
        }
    }
}
