import QtQuick

// Stands in until the area's first screen exists (a module needs a file).
Item {}
