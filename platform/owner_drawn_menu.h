#pragma once
// A drop-down menu whose items draw themselves: each action may be given a draw routine that
// receives the menu's canvas, the item's rectangle in it and whether the item is highlighted.
// The canvas comes with the menu's font and text colour; the menu's panel is painted behind
// the items first. Actions without a routine are drawn by the style as usual. Items keep the
// style's height; SetMinimumItemWidth makes room for text the routines draw.

#include <QHash>
#include <QMenu>
#include <functional>

class OwnerDrawnMenu : public QMenu {
    Q_OBJECT

public:
    using DrawItemFn = std::function<void(QPainter& canvas, const QRect& rect, bool highlighted)>;

    explicit OwnerDrawnMenu(QWidget* parent = nullptr);

    void SetDrawItem(QAction* action, DrawItemFn draw);
    // The narrowest an item may be.
    void SetMinimumItemWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHash<QAction*, DrawItemFn> draw_;
};
