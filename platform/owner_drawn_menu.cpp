/*
 * Paints a menu by hand: background, then each visible item, then the frame on top. An item with a
 * routine in draw_ is handed the canvas; the others go to the style. The minimum width is worked
 * out separately, when the menu is about to show.
 */
#include "platform/owner_drawn_menu.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>

OwnerDrawnMenu::OwnerDrawnMenu(QWidget* parent) : QMenu(parent) {
    // The menu is sized after this signal, so the width is in place for the first opening.
    connect(this, &QMenu::aboutToShow, this, &OwnerDrawnMenu::ApplyMinimumItemWidth);
}

void OwnerDrawnMenu::SetDrawItem(QAction* action, DrawItemFn draw) {
    // A second routine for the same action replaces the first.
    draw_.insert(action, std::move(draw));
    update();
}

void OwnerDrawnMenu::SetMinimumItemWidth(MeasureFn measure) {
    measure_ = std::move(measure);
}

void OwnerDrawnMenu::ApplyMinimumItemWidth() {
    if (!measure_)
        return;
    const int width = measure_(fontMetrics());
    // Dropped once used, so later openings skip the measuring until SetMinimumItemWidth gives a
    // new one.
    measure_ = nullptr;
    // The menu lays its items out at least as wide as the menu may be.
    int frame = 2 * style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this) +
                2 * style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this);
    const QMargins margins = contentsMargins();
    frame += margins.left() + margins.right();
    // With a measure of 200, a panel width of 1, a horizontal margin of 2 and no contents margins,
    // the minimum is 200 + 2 + 4 = 206.
    setMinimumWidth(width + frame);
}

void OwnerDrawnMenu::paintEvent(QPaintEvent* event) {
    QPainter canvas(this);
    canvas.fillRect(rect(), palette().color(QPalette::Window));
    for (QAction* action : actions()) {
        const QRect itemRect = actionGeometry(action);
        if (!action->isVisible() || itemRect.isEmpty() || !event->rect().intersects(itemRect))
            continue;
        const bool highlighted = action == activeAction();
        canvas.save();
        canvas.setClipRect(itemRect);
        const auto draw = draw_.constFind(action);
        if (draw != draw_.constEnd()) {
            // What the action's own font sets wins; the rest comes from the menu's font.
            canvas.setFont(action->font().resolve(font()));
            canvas.setPen(palette().color(
                action->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            (*draw)(canvas, itemRect, highlighted);
        } else {
            QStyleOptionMenuItem option;
            initStyleOption(&option, action);
            option.rect = itemRect;
            style()->drawControl(QStyle::CE_MenuItem, &option, &canvas, this);
        }
        // Undoes the clip, font and pen, so that nothing a routine set reaches the next item or
        // the frame.
        canvas.restore();
    }
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.state = QStyle::State_None;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    frame.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_FrameMenu, &frame, &canvas, this);
}
