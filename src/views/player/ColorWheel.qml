import QtQuick
import QtQuick.Controls
import QtQuick.Shapes

// A colour wheel: the angle is the hue, the distance from the centre the
// saturation; under it a lightness slider (down to black, through the greys
// of a colourless pick) and an opacity slider (down to transparent, for a
// half-transparent background). Every change is reported at once through
// `picked`.
Item {
    id: root
    property color color: "white"
    signal picked(color color)

    implicitWidth: 260
    implicitHeight: 260 + sliders.implicitHeight + 10

    function pickFrom(h, s, v, a) {
        root.color = Qt.hsva(h, s, v, a);
        root.picked(root.color);
    }

    Item {
        id: disc
        width: 260
        height: 260
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: ConicalGradient {
                centerX: root.width / 2
                centerY: root.height / 2
                angle: 0
                GradientStop { position: 0.000; color: Qt.hsva(0.000, 1, 1, 1) }
                GradientStop { position: 0.167; color: Qt.hsva(0.167, 1, 1, 1) }
                GradientStop { position: 0.333; color: Qt.hsva(0.333, 1, 1, 1) }
                GradientStop { position: 0.500; color: Qt.hsva(0.500, 1, 1, 1) }
                GradientStop { position: 0.667; color: Qt.hsva(0.667, 1, 1, 1) }
                GradientStop { position: 0.833; color: Qt.hsva(0.833, 1, 1, 1) }
                GradientStop { position: 1.000; color: Qt.hsva(1.000, 1, 1, 1) }
            }
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.width / 2
                radiusY: root.height / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
    // White towards the centre.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: null
        color: "transparent"
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.2
            height: width
            radius: width / 2
            color: "white"
            opacity: 0.9
        }
    }
    MouseArea {
        anchors.fill: parent
        function pick(x, y) {
            const dx = x - width / 2, dy = y - height / 2;
            const r = Math.min(1, Math.sqrt(dx * dx + dy * dy) / (width / 2));
            let hue = Math.atan2(-dy, dx) / (2 * Math.PI);
            if (hue < 0)
                hue += 1;
            // A hue is seen at full lightness: a pick on the wheel lifts a
            // black or grey back to it.
            root.pickFrom(hue, r, root.color.hsvValue > 0.05 ? root.color.hsvValue : 1, root.color.a);
        }
        onPressed: mouse => pick(mouse.x, mouse.y)
        onPositionChanged: mouse => { if (pressed) pick(mouse.x, mouse.y); }
    }
    }
    Column {
        id: sliders
        anchors { top: disc.bottom; topMargin: 10; left: parent.left; right: parent.right }
        spacing: 4
        Text { text: "Lightness"; color: "white"; font.pixelSize: 14; textFormat: Text.PlainText }
        Slider {
            objectName: "lightnessSlider"
            width: parent.width
            from: 0
            to: 1
            value: root.color.hsvValue
            onMoved: root.pickFrom(Math.max(0, root.color.hsvHue), root.color.hsvSaturation, value, root.color.a)
        }
        Text { text: "Opacity"; color: "white"; font.pixelSize: 14; textFormat: Text.PlainText }
        Slider {
            objectName: "opacitySlider"
            width: parent.width
            from: 0
            to: 1
            value: root.color.a
            onMoved: root.pickFrom(Math.max(0, root.color.hsvHue), root.color.hsvSaturation, root.color.hsvValue, value)
        }
    }
}
