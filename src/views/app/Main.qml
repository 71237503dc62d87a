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
        // The splash screen first. --controls-gallery (a developer switch)
        // opens the gallery of shared controls instead, without signing in.
        initialItem: Qt.application.arguments.indexOf("--controls-gallery") >= 0
                     ? Qt.createComponent("qrc:/Vantoro/Controls/ControlsGallery.qml") : splashPage
        onDepthChanged: Navigation.setDepth(depth)
        Component.onCompleted: Navigation.setDepth(depth)
    }
    // Screens change the stack through the Navigation service.
    Connections {
        target: Navigation
        function onPushRequested(page, properties) { navigator.push(page, properties) }
        function onPopRequested() { navigator.pop() }
        function onPopToFirstRequested() { navigator.pop(null) }
        function onReplaceAllRequested(page, properties) { navigator.clear(); navigator.push(page, properties) }
    }
    Component { id: splashPage; SplashScreen {} }

    // The home screen brings every section's screens with it: it is compiled
    // on the loader thread while the splash screen shows, not before the
    // window's first frame.
    property Component homePage: null
    property bool homeWanted: false
    function loadHome() {
        if (!homePage)
            homePage = Qt.createComponent("qrc:/Vantoro/Home/HomeScreen.qml", Component.Asynchronous)
        return homePage
    }
    function showHomeWhenReady() {
        if (!homeWanted)
            return
        const page = loadHome()
        if (page.status === Component.Loading)
            return
        if (page.status === Component.Error)
            console.error(page.errorString())
        homeWanted = false
        Navigation.replaceAll(page)
    }
    Connections {
        target: shell.homePage
        function onStatusChanged() { shell.showHomeWhenReady() }
    }
    Component.onCompleted: loadHome()

    // The selection started by the splash screen: the home screen once a
    // playlist is chosen, the no-connection view while the portal cannot be
    // reached and nothing is stored.
    Connections {
        target: MyApp.selection
        function onNavigateHome() {
            shell.homeWanted = true
            shell.showHomeWhenReady()
        }
        function onNoConnection() { noConnect.open() }
    }
    NoConnectView {
        id: noConnect
        objectName: "portalNoConnectView"
        onRetry: MyApp.selection.retryConnection()
    }

    PopupHost {}
}
