import QtQuick
import Vantoro.Controls

// What a player shows when its stream fails.
TintedIcon {
    name: "no_signal.png"
    stretch: true
}
