#pragma once
// A panel whose lines scroll upwards like credits: one step every interval, and after the
// last line has passed it starts again with the first. What it shows is readable as lines().

#include <QStringList>
#include <QTimer>
#include <QWidget>

class ScrollingText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList lines READ lines WRITE setLines)

public:
    explicit ScrollingText(QWidget* parent = nullptr);

    QStringList lines() const { return lines_; }
    // Replaces the lines and starts again from the first one at the bottom edge.
    void setLines(const QStringList& lines);
    void setInterval(int milliseconds) { timer_.setInterval(milliseconds); }
    int interval() const { return timer_.interval(); }
    void setActive(bool active);
    bool isActive() const { return timer_.isActive(); }
    // Pixels the text has moved up since it started.
    int offset() const { return offset_; }
    // One step of the animation.
    void Step();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int LineHeight() const;

    QStringList lines_;
    QTimer timer_;
    int offset_ = 0;
};
