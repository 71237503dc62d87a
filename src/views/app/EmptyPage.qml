import QtQuick

// Placeholder first page of the shell.
Item {
    objectName: "emptyPage"
}
