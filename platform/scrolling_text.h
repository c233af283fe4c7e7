#pragma once
// A panel whose lines scroll upwards like credits: one step every interval, and after the
// last line has passed it starts again with the first. What it shows is readable as lines().
//
// It runs only while it is shown: hidden, or in a minimised window, its timer stands still and
// the program can idle. Each line is drawn once into a picture of its own (kept while the line
// is in view), and a step moves what is on the screen up by one pixel and paints only the
// strip that comes in at the bottom.

#include <QHash>
#include <QPixmap>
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
    // Whether the text scrolls while the panel is shown (it does from creation).
    void setActive(bool active);
    // True while the text is scrolling: wanted, and the panel is on the screen.
    bool isActive() const { return timer_.isActive(); }
    // Pixels the text has moved up since it started.
    int offset() const { return offset_; }
    // One step of the animation.
    void Step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int LineHeight() const;
    // The picture of one line: its raised text on the panel's background.
    const QPixmap& LinePicture(int line);
    void ForgetPictures();
    void FollowShown();

    QStringList lines_;
    QTimer timer_;
    int offset_ = 0;
    bool wanted_ = true;
    // Shown on the screen: set by show events, cleared by hide events (a minimised window
    // hides its children this way too).
    bool onScreen_ = false;
    QHash<int, QPixmap> pictures_;
};
