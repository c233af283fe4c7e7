#pragma once
// The program's own look, whatever the desktop's theme: one font, by family and pixel size (so
// neither the desktop's font nor its dots per inch moves a text out of the room the fixed
// layout gives it), one light palette with every role of every colour group set (so a dark
// desktop palette leaves no white label on the windows' light blue), and the Fusion style.
// Set on the application, so the drop-down lists, menus, hints and dialogs share it.

#include <QFont>
#include <QPalette>

// The program's font: DejaVu Sans at 11 pixels (a line 13 pixels high), laid out without the
// typographic shaping (kerning, ligatures) Latin text does not need, which makes a label's first
// layout cheaper; scripts that need shaping are still shaped.
QFont ProgramFont();
// The program's palette: black text on white edits and light grey buttons, the blue selection,
// grey disabled texts; the windows paint their own light blue over the Window role.
QPalette ProgramPalette();
// Puts the style, font and palette on the application. A QApplication must exist; run it
// before any window is made.
void UseProgramLook();
