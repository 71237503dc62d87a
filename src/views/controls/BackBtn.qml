import QtQuick
import Vantoro
import Vantoro.Controls

// The round back button of the pages; its arrow turns with the layout in a
// right-to-left language.
CustomTextButton {
    id: root
    objectName: "backButton"
    minimumWidth: 60
    minimumHeight: 60
    radius: 50

    TintedIcon {
        width: 30
        height: 30
        name: "icon_back.svg"
        color: "white"
        mirror: ControlText.isRightToLeft(AppLocalizations.language)
    }
}
