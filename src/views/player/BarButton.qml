import QtQuick
import Vantoro
import Vantoro.Controls

// A round 60 x 60 button of the control row: an icon from the assets,
// highlighted under the mouse; `crossed` strikes the icon through.
CustomTextButton {
    id: root
    property string icon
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
            name: root.icon
            color: "white"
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
