#pragma once
// The About box: modal, borderless, with the product's name and the maker's name scrolling
// along the credits line.

#include "platform/borderless_window.h"

class CaptionStrip;
class QLabel;
class QPushButton;
class QTimer;

// One line of text moving from right to left in steps of 2 pixels, on its own timer. The
// timer runs only while the line is on the screen; a step moves the pixels already drawn and
// paints only the strip that comes in at the right.
class MarqueeLine : public QWidget {
    Q_OBJECT
public:
    MarqueeLine(const QString& text, QWidget* parent);
    QString text() const { return text_; }
    // Where the text begins, in pixels from the left edge.
    int position() const { return x_; }
    int interval() const;
    bool isActive() const;
    void Step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString text_;
    int x_ = 0;
    QTimer* timer_;
};

class TAboutBox : public BorderlessDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void FormCreate();
    void OkButtonClick();
    void xButtonClick();
    // However the box was closed, the main window is made visible.
    void FormClose();

    CaptionStrip* Label_About;
    QPushButton* xButton;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Label_Credits;
    MarqueeLine* VrScrollText1;
    QPushButton* OkButton;

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    // The pictures are drawn when the box is first shown, not while the program starts.
    QLabel* Picture_Icon;
    QLabel* Picture_Logo;
};
