/*
 * Draws one menu item and measures the width it needs. Both routines take only the highlighted
 * text and derive the plain form through PlainMenuItemText, so the width measured fits the text
 * drawn.
 */
#include "app/menu_item_drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kTextFlags =
    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip;
constexpr int kRightMargin = 12;

} // namespace

QString PlainMenuItemText(const QString& highlightedText) {
    return QString(9, QLatin1Char(' ')) + highlightedText;
}

void DrawMenuItem(QPainter& canvas, const QRect& rect, bool highlighted,
                  const QString& highlightedText, const QPixmap& picture) {
    canvas.save();
    // A plain item fills the whole rect, which wipes the picture left by an earlier highlight.
    QRect textRect = rect;
    QColor brush = MenuItemColour();
    QString text = PlainMenuItemText(highlightedText);
    if (highlighted) {
        brush = MenuItemHighlightColour();
        // Set after save(), so the black ends with this item and the caller's pen still colours
        // plain ones.
        canvas.setPen(Qt::black);
        canvas.drawPixmap(rect.topLeft() + QPoint(kMenuPictureLeft, kMenuPictureTop), picture);
        textRect.setLeft(rect.left() + kHighlightedMenuTextLeft);
        text = highlightedText;
    }
    // The strip before a highlighted item's text keeps the picture and what lay under it.
    canvas.fillRect(textRect, brush);
    canvas.drawText(textRect, kTextFlags, text);
    canvas.restore();
}

int MenuItemWidth(const QFontMetrics& metrics, const QString& highlightedText) {
    const QSize highlighted =
        metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, highlightedText);
    const QSize plain =
        metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, PlainMenuItemText(highlightedText));
    // With texts 100 and 120 pixels wide, max(27 + 100, 120) + 12 gives 139.
    return qMax(kHighlightedMenuTextLeft + highlighted.width(), plain.width()) + kRightMargin;
}
