#pragma once
// The program's own artwork: the banner, the router and switch pictures, the program icon, the
// tool-button glyphs and the picture of the menus' highlighted item. All of it is drawn at run
// time, except the main window's banner, which the build draws (write_artwork) and the program
// shows as it is.

#include <QIcon>
#include <QPixmap>

// The banner at any size; at the built size, the pixels the build drew.
QPixmap BannerPicture(const QSize& size);
QPixmap DrawBannerPicture(const QSize& size);
QSize BuiltBannerSize();
QPixmap RouterPicture(const QSize& size);
QPixmap SwitchPicture(const QSize& size);
QIcon ProgramIcon();
// Glyphs of the tool bar and the menu: "configure", "saved", "calculator", "close".
QIcon ToolGlyph(const QString& which);
// The 16 x 16 picture of the binary/decimal menu item, drawn before every highlighted item of
// the drop-down menus; opaque to its edges.
QPixmap CalculatorMenuPicture();
