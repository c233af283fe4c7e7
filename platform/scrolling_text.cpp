/*
 * Moves lines of text up a widget one pixel per timer tick, with offset_ placing them all: line i
 * has its top at height() - offset_ + i * LineHeight(). Step advances the offset and shifts the
 * pixels on screen, and paintEvent fills the uncovered strip from pictures cached by line index.
 * Whatever changes a line's text, look or width has to empty that cache.
 */
#include "platform/scrolling_text.h"

#include <QPaintEvent>
#include <QPainter>

ScrollingText::ScrollingText(QWidget* parent) : QWidget(parent) {
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(13);
    setFont(f);
    // paintEvent covers every pixel it is asked for, so a scroll can move the pixels already
    // on the screen instead of asking for the whole panel again.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setInterval(15);
    connect(&timer_, &QTimer::timeout, this, &ScrollingText::Step);
}

void ScrollingText::setLines(const QStringList& lines) {
    lines_ = lines;
    offset_ = 0;
    ForgetPictures();
    update();
}

void ScrollingText::setActive(bool active) {
    wanted_ = active;
    FollowShown();
}

void ScrollingText::FollowShown() {
    if (wanted_ && onScreen_) {
        // Starting a running timer would begin its interval anew, so repeated calls leave it
        // alone.
        if (!timer_.isActive())
            timer_.start();
    } else {
        timer_.stop();
    }
}

void ScrollingText::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    onScreen_ = true;
    FollowShown();
}

void ScrollingText::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    onScreen_ = false;
    FollowShown();
}

void ScrollingText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ForgetPictures();
}

void ScrollingText::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        ForgetPictures();
        update();
        break;
    default:
        break;
    }
}

int ScrollingText::LineHeight() const {
    // The two extra pixels leave room for the light copy drawn one pixel lower.
    return fontMetrics().height() + 2;
}

void ScrollingText::Step() {
    // With a height of 100 and three lines of 17 pixels, the last line is just gone at offset 151,
    // and 152 wraps to 0.
    ++offset_;
    // Once the last line has left the top edge, the first one comes in again at the bottom.
    if (offset_ > height() + LineHeight() * int(lines_.size())) {
        offset_ = 0;
        ForgetPictures();
        if (isVisible())
            update();
        return;
    }
    if (isVisible())
        scroll(0, -1);
}

void ScrollingText::ForgetPictures() {
    pictures_.clear();
}

const QPixmap& ScrollingText::LinePicture(int line) {
    auto found = pictures_.find(line);
    if (found != pictures_.end())
        return *found;
    const int lineHeight = LineHeight();
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels: at ratio 2 a line of 200 by 17 gets 400 by 34. The minimum width of
    // 1 keeps the picture paintable in a panel without width.
    QPixmap picture(QSize(qMax(1, width()), lineHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.setFont(font());
    QString text = lines_.at(line);
    text.replace(QLatin1Char('\t'), QStringLiteral("        "));
    const int ascent = fontMetrics().ascent();
    // Raised text: a light edge under the dark glyphs.
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(9, ascent + 1, text);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(8, ascent, text);
    painter.end();
    // The reference points into the hash, so it is to be used before the next insertion or
    // removal.
    return *pictures_.insert(line, picture);
}

void ScrollingText::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, palette().color(QPalette::Window));
    const int lineHeight = LineHeight();
    const int firstTop = height() - offset_;
    // Lines that have left the panel are drawn afresh if they ever come back.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        const int top = firstTop + it.key() * lineHeight;
        if (top + lineHeight <= 0 || top >= height())
            it = pictures_.erase(it);
        else
            ++it;
    }
    const int first = qMax(0, (area.top() - firstTop) / lineHeight - 1);
    for (int i = first; i < lines_.size(); ++i) {
        const int top = firstTop + i * lineHeight;
        if (top > area.bottom())
            break;
        const QRect lineRect(0, top, width(), lineHeight);
        const QRect part = lineRect.intersected(area);
        if (part.isEmpty())
            continue;
        const QPixmap& picture = LinePicture(i);
        const qreal ratio = picture.devicePixelRatio();
        // The source rectangle counts the picture's device pixels, the target logical ones, hence
        // the ratio.
        const QRectF source(QPointF(part.left(), part.top() - top) * ratio,
                            QSizeF(part.size()) * ratio);
        painter.drawPixmap(QRectF(part), picture, source);
    }
}
