import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro
import Vantoro.Controls

// The subtitle style panel: shown or not, size, text colour and background
// colour on a colour wheel, and a preview. OK stores the style; Cancel
// stores nothing. Players read the stored style when they start.
FocusScope {
    id: root
    objectName: "subtitleStylePanel"
    signal closed

    implicitWidth: 490
    implicitHeight: 590

    SubtitleStylePanel { id: style }

    component Row_: RowLayout {
        property string icon
        property string label
        Layout.fillWidth: true
        spacing: 10
        TintedIcon { name: parent.icon; color: "white"; Layout.preferredWidth: 30; Layout.preferredHeight: 30 }
        Marquee { text: parent.label; Layout.fillWidth: true; Layout.preferredHeight: 30 }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 12
        Row_ {
            icon: "subtitle.png"
            label: AppLocalizations.texts.enable_subtitles
            Switch { objectName: "subtitlesSwitch"; checked: style.enabled; onToggled: style.enabled = checked }
        }
        Row_ {
            icon: "subtitle_size.png"
            label: AppLocalizations.texts.subtitel_size
            Slider {
                objectName: "subtitleSize"
                from: 20; to: 100; stepSize: 10; snapMode: Slider.SnapAlways
                value: style.size
                onMoved: style.size = value
            }
            Text { text: Math.round(style.size) + "px"; color: "white"; font.pixelSize: 18; textFormat: Text.PlainText }
        }
        Row_ {
            icon: "subtitle_color.png"
            label: AppLocalizations.texts.subtitel_color
            Rectangle {
                objectName: "textColorSwatch"
                width: 45; height: 45; radius: 4; color: style.textColor; border.color: "white"
                MouseArea { anchors.fill: parent; onClicked: picker.openFor(false) }
            }
        }
        Row_ {
            icon: "subtitle_background.png"
            label: AppLocalizations.texts.subtitel_background
            Rectangle {
                objectName: "backgroundColorSwatch"
                width: 45; height: 45; radius: 4; color: style.backgroundColor; border.color: "white"
                MouseArea { anchors.fill: parent; onClicked: picker.openFor(true) }
            }
        }
        // The preview keeps inside its box: a size too wide for the panel
        // is drawn as large as fits.
        Rectangle {
            objectName: "subtitlePreviewBox"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(style.size, 100) * 1.4 + 20
            color: style.backgroundColor
            clip: true
            Text {
                id: preview
                objectName: "subtitlePreview"
                anchors.fill: parent
                anchors.margins: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "Subtitle Test"
                textFormat: Text.PlainText
                visible: style.enabled
                color: style.textColor
                font.pixelSize: style.size
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                font.weight: Font.Medium
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            NormalBtn { objectName: "subtitleCancel"; title: AppLocalizations.texts.cancel; onClicked: root.closed() }
            NormalBtn { objectName: "subtitleOk"; title: AppLocalizations.texts.ok; onClicked: { style.save(); root.closed(); } }
        }
    }

    Popup {
        id: picker
        objectName: "colorPicker"
        property bool forBackground: false
        modal: true
        anchors.centerIn: Overlay.overlay
        padding: 15
        background: Rectangle { color: "#3D3D3D"; radius: 8; border.color: "white" }
        function openFor(isBackground) {
            picker.forBackground = isBackground;
            wheel.color = isBackground ? style.backgroundColor : style.textColor;
            picker.open();
        }
        Column {
            spacing: 10
            Text {
                text: picker.forBackground ? AppLocalizations.texts.select_background_color : AppLocalizations.texts.select_subtitle_color
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 18
            }
            ColorWheel {
                id: wheel
                objectName: "colorWheel"
                onPicked: c => picker.forBackground ? style.backgroundColor = c : style.textColor = c
            }
        }
    }
}
