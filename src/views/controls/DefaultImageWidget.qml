import QtQuick
import Vantoro.Controls

// The placeholder and error picture of a network image.
Rectangle {
    property bool error: false
    property string placeholderImage: "def_image.png"
    property string errorImage: "err_image.png"
    // "fill" stretches the picture over the box, "contain" keeps its shape.
    property string fit: "fill"
    property string errorFit: fit

    color: "#73000000"
    TintedIcon {
        anchors.fill: parent
        name: parent.error ? parent.errorImage : parent.placeholderImage
        stretch: (parent.error ? parent.errorFit : parent.fit) === "fill"
    }
}
