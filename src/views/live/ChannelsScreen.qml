import QtQuick

// Stands in for the section screen until the area's screen lands.
Item {
    property var home
}
