#pragma once
// The program's own artwork, drawn at run time: the banner, the router and switch pictures, the
// program
// icon, the tool-button glyphs and the picture of the menus' highlighted item.

#include <QIcon>
#include <QPixmap>

QPixmap BannerPicture(const QSize& size);
QPixmap RouterPicture(const QSize& size);
QPixmap SwitchPicture(const QSize& size);
QIcon ProgramIcon();
// Glyphs of the tool bar and the menu: "configure", "saved", "calculator", "close".
QIcon ToolGlyph(const QString& which);
// The 16 x 16 picture of the binary/decimal menu item, drawn before every highlighted item of
// the drop-down menus; opaque to its edges.
QPixmap CalculatorMenuPicture();
