import QtQuick
import Vantoro
import Vantoro.Controls

// A round 60 x 60 button of the control row: an icon from the assets or a glyph,
// highlighted under the mouse; `crossed` strikes the icon through.
CustomTextButton {
    id: root
    property string icon
    property string glyph
    property real iconSize: 30
    property bool crossed: false
    minimumWidth: 60
    minimumHeight: 60
    activeFocusOnTab: false

    Item {
        width: root.iconSize
        height: root.iconSize
        TintedIcon {
            anchors.fill: parent
            visible: root.icon !== ""
            name: root.icon
            color: "white"
        }
        Text {
            anchors.centerIn: parent
            visible: root.glyph !== ""
            text: root.glyph
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: root.iconSize * 0.8
        }
        Rectangle {
            anchors.centerIn: parent
            visible: root.crossed
            width: root.iconSize * 1.2
            height: 3
            rotation: -45
            color: "white"
        }
    }
}
