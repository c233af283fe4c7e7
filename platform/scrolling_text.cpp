#include "platform/scrolling_text.h"

#include <QPainter>

ScrollingText::ScrollingText(QWidget* parent) : QWidget(parent) {
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(13);
    setFont(f);
    setAutoFillBackground(true);
    timer_.setInterval(15);
    connect(&timer_, &QTimer::timeout, this, &ScrollingText::Step);
    timer_.start();
}

void ScrollingText::setLines(const QStringList& lines) {
    lines_ = lines;
    offset_ = 0;
    update();
}

void ScrollingText::setActive(bool active) {
    if (active)
        timer_.start();
    else
        timer_.stop();
}

int ScrollingText::LineHeight() const {
    return fontMetrics().height() + 2;
}

void ScrollingText::Step() {
    ++offset_;
    // Once the last line has left the top edge, the first one comes in again at the bottom.
    if (offset_ > height() + LineHeight() * int(lines_.size()))
        offset_ = 0;
    if (isVisible())
        update();
}

void ScrollingText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int lineHeight = LineHeight();
    const int ascent = fontMetrics().ascent();
    const int firstTop = height() - offset_;
    const QString tab = QStringLiteral("\t");
    for (int i = 0; i < lines_.size(); ++i) {
        const int top = firstTop + i * lineHeight;
        if (top + lineHeight < 0)
            continue;
        if (top > height())
            break;
        QString text = lines_.at(i);
        text.replace(tab, QStringLiteral("        "));
        // Raised text: a light edge under the dark glyphs.
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(9, top + ascent + 1, text);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(8, top + ascent, text);
    }
}
