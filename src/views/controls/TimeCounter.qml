import QtQuick
import Vantoro
import Vantoro.Controls

// The time of day in the user's time format, refreshed every 10 seconds.
Text {
    ClockText { id: clock }
    text: clock.text
    textFormat: Text.PlainText
    color: "white"
    font.family: AppFonts.family
    font.pixelSize: 18
    font.weight: Font.Medium
}
