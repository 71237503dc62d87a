import QtQuick
import QtQuick.Controls
import Vantoro
import Vantoro.Controls

// Shows the pop-ups that screens (and C++ through PopupService) ask for: the
// toast, the framed dialog, the yes/no question, the PIN question and the busy
// box. One host sits in the window, above the pages.
Item {
    id: host
    anchors.fill: parent
    z: 1000

    // For tests and tools that look at what is open.
    readonly property alias toastItem: toast
    readonly property alias alertBox: alert
    readonly property alias yesNoBox: yesNo
    readonly property alias lockBox: lock
    readonly property alias progressingBox: progressing

    Connections {
        target: PopupService
        function onToastRequested(message, width, bottomPadding) {
            toast.show(message, width, bottomPadding);
        }
        function onAlertRequested(content, title, height, width) {
            alert.open_(content, title, height, width);
        }
        function onYesNoRequested(id, message, title, height) {
            yesNo.ask(id, message, title, height);
        }
        function onLockRequested(id) {
            lock.ask(id);
        }
        function onProgressingChanged() {
            if (PopupService.progressingDepth > 0)
                progressing.open();
            else
                progressing.close();
        }
    }

    // The toast: a pill in the middle (or `bottomPadding` above the bottom),
    // never wider than the window, for one second.
    Rectangle {
        id: toast
        objectName: "toast"
        readonly property real cappedWidth: PopupService.toastRect(Qt.size(host.width, host.height), widthAsked, 0,
                                                                   bottomAsked).width
        // The text and 15 pixels of padding around it.
        property rect place: PopupService.toastRect(Qt.size(host.width, host.height), widthAsked,
                                                    toastText.implicitHeight + 30, bottomAsked)
        property real widthAsked: 300
        property real bottomAsked: -1
        x: place.x
        y: place.y
        width: place.width
        height: place.height
        radius: height / 2
        // Solid, so that the white text reads over any picture; the faint
        // rim keeps the pill apart from a dark screen.
        color: "#1C1C1E"
        border.width: 1
        border.color: "#40FFFFFF"
        visible: false
        Text {
            id: toastText
            objectName: "toastText"
            x: 15
            y: 15
            width: toast.cappedWidth - 30
            height: toast.height - 30
            padding: 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: "white"
            font: AppFonts.textDarkTheme.bodyMedium
        }
        Timer {
            id: toastTimer
            interval: 1000
            onTriggered: toast.visible = false
        }
        function show(message, width, bottomPadding) {
            toastText.text = message;
            widthAsked = width > 0 ? width : 300;
            bottomAsked = bottomPadding;
            visible = true;
            toastTimer.restart();
        }
    }

    // The framed dialog box.
    DialogBox {
        id: alert
        objectName: "alertDialog"
        property string title
        property var content
        topMargin_: 10
        Column {
            width: alert.width
            height: alert.height
            topPadding: 10
            bottomPadding: 10
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            TextEdit {
                id: alertTitle
                width: parent.width - 30
                x: 15
                topPadding: 15
                text: alert.title
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                horizontalAlignment: TextEdit.AlignHCenter
                wrapMode: TextEdit.Wrap
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 20
                font.weight: Font.Medium
            }
            Item { width: 1; height: 10 }
            Loader {
                id: alertContent
                x: 15
                width: parent.width - 30
                height: parent.height - alertTitle.height - 50
                focus: true
                sourceComponent: typeof alert.content === "string" ? textContent : alert.content
                onLoaded: if (item && item.succeeded !== undefined) item.succeeded.connect(alert.succeeded)
            }
        }
        signal succeeded
        Component {
            id: textContent
            Flickable {
                contentHeight: alertText.implicitHeight
                clip: true
                Text {
                    id: alertText
                    width: parent.width
                    text: alert.content
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: "white"
                    font: AppFonts.textDarkTheme.bodyMedium
                }
            }
        }
        function open_(c, t, h, w) {
            content = c;
            title = t;
            height = h;
            width = w;
            open();
        }
    }

    // The yes/no question.
    DialogBox {
        id: yesNo
        objectName: "yesNoDialog"
        property int requestId: 0
        property string title
        property string message
        property bool answered: false
        barrier: "#DE000000"
        fill: "#141414"
        borderColor: "#1AFFFFFF"
        borderWidth: 1
        width: 600
        leftPadding: 20
        rightPadding: 20
        topPadding: 40
        bottomPadding: 10
        Column {
            width: parent.width
            spacing: 0
            LayoutMirroring.enabled: ControlText.isRightToLeft(AppLocalizations.language)
            LayoutMirroring.childrenInherit: true
            Text {
                width: parent.width
                text: yesNo.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: AppFonts.textDarkTheme.headlineMedium.pixelSize
                font.weight: Font.ExtraBold
            }
            Text {
                width: parent.width
                topPadding: 20
                bottomPadding: 40
                text: yesNo.message
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: AppFonts.textDarkTheme.bodyMedium.pixelSize
                font.weight: Font.ExtraBold
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 100
                NormalBtn {
                    id: yesButton
                    objectName: "yesButton"
                    title: AppLocalizations.texts.yes
                    btnWidth: 150
                    btnHeight: 40
                    radius: 20
                    iconPadding: 10
                    focus: true
                    onClicked: yesNo.finish(true)
                    KeyNavigation.tab: noButton
                    KeyNavigation.right: noButton
                    KeyNavigation.backtab: noButton
                }
                NormalBtn {
                    id: noButton
                    objectName: "noButton"
                    title: AppLocalizations.texts.no
                    btnWidth: 150
                    btnHeight: 40
                    radius: 20
                    iconPadding: 10
                    onClicked: yesNo.finish(false)
                    KeyNavigation.tab: yesButton
                    KeyNavigation.left: yesButton
                    KeyNavigation.backtab: yesButton
                }
            }
        }
        function ask(id, m, t, h) {
            if (opened)
                finish(false);
            requestId = id;
            message = m;
            title = t;
            height = h;
            answered = false;
            open();
            yesButton.forceActiveFocus();
        }
        // yes: close, then the yes callback; no: the cancel callback, then close.
        function finish(accepted) {
            answered = true;
            const id = requestId;
            if (accepted) {
                close();
                PopupService.answer(id, true);
            } else {
                PopupService.answer(id, false);
                close();
            }
        }
        // A click on the barrier or Escape closes without calling either.
        onClosed: if (!answered) { answered = true; PopupService.dismiss(requestId); }
    }

    // The PIN question: the framed dialog with the PIN prompt.
    DialogBox {
        id: lock
        objectName: "lockDialog"
        property int requestId: 0
        width: 400
        height: 350
        Column {
            width: lock.width
            topPadding: 25
            LayoutMirroring.enabled: ControlText.isRightToLeft(AppLocalizations.language)
            LayoutMirroring.childrenInherit: true
            spacing: 25
            Text {
                width: parent.width
                text: AppLocalizations.texts.parent_control.toUpperCase()
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: 20
                font.weight: Font.Medium
            }
            Loader {
                id: pinLoader
                x: 20
                width: parent.width - 40
                focus: true
                active: lock.visible
                sourceComponent: PinCodeWidget {
                    width: pinLoader.width
                    focus: true
                    onSucceeded: {
                        const id = lock.requestId;
                        lock.requestId = 0;
                        lock.close();
                        PopupService.answer(id, true);
                    }
                    onCancelled: lock.close()
                }
            }
        }
        function ask(id) {
            if (opened)
                close();
            requestId = id;
            open();
        }
        onClosed: if (requestId !== 0) { PopupService.dismiss(requestId); requestId = 0; }
    }

    // The busy box. Only its owner closes it: a click on the barrier would
    // otherwise let the owner's later close take down a page beneath it.
    DialogBox {
        id: progressing
        objectName: "progressingDialog"
        closeOnBarrier: false
        barrier: "#8A000000"
        fill: "transparent"
        borderWidth: 0
        width: 160
        height: 160
        LoadingWidget { anchors.centerIn: parent }
    }
}
