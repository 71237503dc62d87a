import QtQuick
import QtQuick.Controls
import Vantoro
// Every area is imported here, so a module that does not resolve stops the
// start instead of failing later when its first screen opens.
import Vantoro.Controls
import Vantoro.Home
import Vantoro.Live
import Vantoro.Vod
import Vantoro.Search
import Vantoro.Playlists
import Vantoro.Settings
import Vantoro.Player

// The application shell: a frameless window, hidden until the root runs (the
// window controller then sizes, centres and shows it). Screens are pushed as
// full-window pages on `navigator`.
Window {
    id: shell

    title: "Vantoro"
    visible: false
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "#000000"
    minimumWidth: 1300
    minimumHeight: 800

    readonly property string localeName: MyApp.localeName

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        focus: true
        // --controls-gallery (a developer switch the screen tour uses) opens
        // the gallery of shared controls instead.
        initialItem: Qt.application.arguments.indexOf("--controls-gallery") >= 0 ? gallery : emptyPage
        onDepthChanged: Navigation.setDepth(depth)
        Component.onCompleted: Navigation.setDepth(depth)
    }
    // Screens change the stack through the Navigation service.
    Connections {
        target: Navigation
        function onPushRequested(page, properties) { navigator.push(page, properties) }
        function onPopRequested() { navigator.pop() }
        function onReplaceAllRequested(page, properties) { navigator.clear(); navigator.push(page, properties) }
    }
    Component { id: emptyPage; EmptyPage {} }
    Component { id: gallery; ControlsGallery {} }

    PopupHost {}
}
