#pragma once
// The program's own artwork, drawn at run time: the banner, the router picture, the program
// icon and the tool-button glyphs.

#include <QIcon>
#include <QPixmap>

QPixmap BannerPicture(const QSize& size);
QPixmap RouterPicture(const QSize& size);
QIcon ProgramIcon();
// Glyphs of the tool bar and the menu: "configure", "saved", "calculator", "close".
QIcon ToolGlyph(const QString& which);
