#pragma once
// The caption strip of a borderless window: bold 13 px text on the strip colour. It takes no
// mouse presses, so a press on it drags the window.

#include <QLabel>

class QPushButton;

class CaptionStrip : public QLabel {
    Q_OBJECT
public:
    CaptionStrip(const QString& text, QWidget* parent);
};

// The small caption buttons ("a", "_", "x", "[]"), 15 x 15.
QPushButton* MakeCaptionButton(const QString& caption, const QString& hint, QWidget* parent);
