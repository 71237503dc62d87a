import QtQuick
import QtQuick.Window
import Vantoro
import Vantoro.Controls

// The frame of every page: the warm dark fill, the background picture and,
// unless `titleBar` is false (the players), the 50-pixel title bar that moves
// the window when dragged and holds the window buttons. The page goes into
// the content area below it. In a right-to-left language the page is
// mirrored; the title bar keeps the window buttons at the right.
FocusScope {
    id: root

    default property alias content: page.data
    property bool titleBar: true
    readonly property Item contentItem: page

    LayoutMirroring.enabled: ControlText.isRightToLeft(AppLocalizations.language)
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: "#281D17"
    }
    Image {
        anchors.fill: parent
        source: Assets.url("background.jpg")
        sourceSize: Qt.size(1920, 1080)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
    }

    Column {
        anchors.fill: parent
        anchors.margins: 1

        Item {
            id: bar
            objectName: "titleBar"
            visible: root.titleBar
            width: parent.width
            // Not from `visible`, which turns false while a page covers
            // this one: the content would grow and lose its scroll positions.
            height: root.titleBar ? 50 : 0
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            Rectangle {
                anchors.left: parent.left
                anchors.right: buttons.left
                height: parent.height
                color: "#DE000000"

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 7
                    spacing: 8
                    TintedIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "logo.png"
                        width: 36
                        height: 36
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Vantoro"
                        color: "white"
                        font.family: AppFonts.family
                        font.pixelSize: 12
                        font.weight: Font.Bold
                        font.letterSpacing: 0.7
                    }
                }
                // The drag handle: moves the window; a double click maximises
                // or restores it, as a system title bar does.
                MouseArea {
                    objectName: "dragArea"
                    anchors.fill: parent
                    onPressed: if (root.Window.window) root.Window.window.startSystemMove()
                    onDoubleClicked: {
                        const w = root.Window.window;
                        if (w)
                            w.visibility === Window.Maximized ? w.showNormal() : w.showMaximized();
                    }
                }
            }
            Rectangle {
                id: buttons
                anchors.right: parent.right
                width: windowButtons.width
                height: parent.height
                color: "black"
                WindowButtons { id: windowButtons }
            }
        }
        FocusScope {
            id: page
            objectName: "pageContent"
            width: parent.width
            height: parent.height - bar.height
            focus: true
        }
    }
}
