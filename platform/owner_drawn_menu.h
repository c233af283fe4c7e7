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
    // The narrowest an item may be, as the measure gives it from the menu's font. It is measured
    // when the menu first opens: measuring text loads the font, which the program's start
    // need not wait for.
    using MeasureFn = std::function<int(const QFontMetrics& metrics)>;
    void SetMinimumItemWidth(MeasureFn measure);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyMinimumItemWidth();

    QHash<QAction*, DrawItemFn> draw_;
    MeasureFn measure_;
};
