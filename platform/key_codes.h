#pragma once
// Which key of the keyboard a key press came from, as the main window's key table names keys:
// the digit keys of the main row are the digits 0 to 9 whatever Shift or the keyboard layout
// make them type (Ctrl+Shift+1 is still the key 1, not "!"), and the keypad keeps its own.

#include <QString>

class QKeyEvent;

// The key of event, with the main-row digit keys read from the physical key where the
// platform (a QGuiApplication::platformName) reports it: the X keycode on xcb and Wayland, the
// virtual-key code on Windows. Elsewhere, or for a press without native codes, event's key().
int KeyCode(const QKeyEvent& event, const QString& platform);
