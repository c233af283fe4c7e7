#pragma once
// How the items of the tool bar's drop-down menus draw themselves: light blue items with the
// text after nine blanks; the highlighted item darker, its text in black from 27 pixels in,
// with the calculator picture in the strip before it. An ampersand underlines the letter after
// it and is not drawn. Every item of both menus is drawn by this one routine with its own text.

#include <QColor>
#include <QString>

class QFontMetrics;
class QPainter;
class QPixmap;
class QRect;

inline QColor MenuItemHighlightColour() {
    return QColor(0x9B, 0xCD, 0xFF);
}
inline QColor MenuItemColour() {
    return QColor(0xC1, 0xE0, 0xFF);
}

// Where the text of an item begins, counted from the item's left edge.
constexpr int kHighlightedMenuTextLeft = 27;
// Where the picture of a highlighted item goes, counted from the item's top left corner.
constexpr int kMenuPictureLeft = 4;
constexpr int kMenuPictureTop = 2;

// The text an item shows when it is not highlighted.
QString PlainMenuItemText(const QString& highlightedText);

// Draws one item into rect of canvas with the canvas's font. The pen's colour is the text
// colour of an item not highlighted; the canvas is left as it was found.
void DrawMenuItem(QPainter& canvas, const QRect& rect, bool highlighted,
                  const QString& highlightedText, const QPixmap& picture);

// The width an item needs to show its text, highlighted or not, with a small margin after it.
int MenuItemWidth(const QFontMetrics& metrics, const QString& highlightedText);
