/*
 * Gives windows without a system frame a background, a drawn edge and a way to be moved. An event
 * filter on the window starts a move when its free area is pressed, leaving it to the window
 * system where possible and otherwise following the mouse itself. The widget and the dialog base
 * class share the same two functions, one called on construction and one on each paint.
 */
#include "platform/borderless_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

// Made a child of the window it watches, so it is deleted along with it and needs no other owner.
class WindowDragger final : public QObject {
public:
    explicit WindowDragger(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            dragging_ = false;
            // A press that a control let through (a panel, or a label on one) is that
            // control's; only the window's own area and what takes no mouse drag the window.
            if (mouse->button() != Qt::LeftButton || window_->childAt(mouse->position().toPoint()))
                return false;
            // When the system takes over the move, dragging_ stays false and the mouse moves below
            // are ignored. The handle is null until the native window exists.
            if (window_->windowHandle() && window_->windowHandle()->startSystemMove())
                return true;
            dragging_ = true;
            // The distance from the window's corner to the mouse is kept for the whole drag. A
            // press at 500,300 on a window at 420,250 gives 80,50; moving the mouse to 510,305
            // then puts the window at 430,255.
            offset_ = mouse->globalPosition().toPoint() - window_->frameGeometry().topLeft();
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The button is tested as well, so a drag whose release never arrived here does not go
            // on.
            if (!dragging_ || !(mouse->buttons() & Qt::LeftButton))
                return false;
            window_->move(mouse->globalPosition().toPoint() - offset_);
            return true;
        }
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            return false;
        default:
            return false;
        }
    }

private:
    QWidget* window_;
    bool dragging_ = false;
    QPoint offset_;
};

} // namespace

void MakeBorderlessDraggable(QWidget* window) {
    // Belongs before the window is shown, as in both constructors, because changing a window flag
    // hides a visible window.
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, WindowColours::Background());
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    window->installEventFilter(new WindowDragger(window));
}

// Must be called from the window's paintEvent, since Qt allows painting on a widget only there.
void PaintWindowFrame(QWidget* window) {
    QPainter painter(window);
    const QRect r = window->rect().adjusted(0, 0, -1, -1);
    painter.setPen(WindowColours::Highlight());
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(WindowColours::Strip());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

// Qt::Window keeps it a separate window even with a parent; otherwise it would be embedded in the
// parent.
BorderlessWindow::BorderlessWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    MakeBorderlessDraggable(this);
}

void BorderlessWindow::paintEvent(QPaintEvent*) {
    PaintWindowFrame(this);
}

BorderlessDialog::BorderlessDialog(QWidget* parent) : QDialog(parent) {
    MakeBorderlessDraggable(this);
}

void BorderlessDialog::paintEvent(QPaintEvent*) {
    PaintWindowFrame(this);
}
