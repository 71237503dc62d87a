import QtQuick
import Qt.labs.lottieqt
import Vantoro.Controls

// The start-up picture: the logo over the looping loading animation.
Column {
    spacing: 10

    TintedIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "logo.png"
        width: 120
        height: 120
    }
    LottieAnimation {
        objectName: "splashLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        source: Assets.url("splash_loading.json")
        loops: LottieAnimation.Infinite
        autoPlay: true
        quality: LottieAnimation.HighQuality
    }
}
