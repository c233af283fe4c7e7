/*
 * Paints each cell one pixel smaller through the standard delegate, then draws lines along the
 * freed right and bottom edges.
 */
#include "platform/grid_lines.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class GridLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        // The lines take the cell's last pixel column and row, as a border would.
        cell.rect.adjust(0, 0, -1, -1);
        QStyledItemDelegate::paint(painter, cell, index);
        // The view's painter serves other cells too, so the pen is restored afterwards.
        painter->save();
        painter->setPen(QColor(0xd4, 0xd4, 0xd4));
        const QRect r = option.rect;
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Makes up for the pixel paint takes away, so the content keeps its full size.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(1, 1);
    }
};

} // namespace

void ShowGridLines(QAbstractItemView* view) {
    // A view does not own its delegate; as the view's child it is deleted with it.
    view->setItemDelegate(new GridLineDelegate(view));
}
