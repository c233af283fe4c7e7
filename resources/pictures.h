#pragma once
// The program's own artwork: the banner, the router and switch pictures, the program icon, the
// tool-button glyphs and the picture of the menus' highlighted item. What the start shows (the
// main window's banner, the router at the sizes of its panel and of the icon, the glyphs and
// the menu picture) the build draws with this same code (write_artwork) and the program shows
// as it is; everything else is drawn when asked for.

#include <QIcon>
#include <QImage>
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

// The drawings themselves, whatever was built.
QPixmap DrawBannerPicture(const QSize& size);
QPixmap DrawRouterPicture(const QSize& size);
// The desktop entry's icon at one size: the router with a margin of a sixteenth of the size
// (at 64 the router picture itself).
QPixmap DrawProgramIcon(int size);
QPixmap DrawToolGlyph(const QString& which);
QPixmap DrawCalculatorMenuPicture();

// The pictures the build draws, by name: each one drawn now, in the form it is built in, and
// each as the program shows it (built, or drawn where the program holds none).
QStringList BuiltArtworkNames();
QImage DrawBuiltArtwork(const QString& name);
QImage BuiltArtworkImage(const QString& name);
