import QtQuick
import Vantoro.Controls

// A picture of the application where a page has none of its own (the logo by
// default), on a translucent grey.
Rectangle {
    property string imageName: ""
    property real padding: 0

    color: "#9BB4B0B0"
    TintedIcon {
        anchors.fill: parent
        anchors.margins: parent.padding
        name: parent.imageName.length > 0 ? parent.imageName : "logo.png"
    }
}
