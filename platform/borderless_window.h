#pragma once
// Windows without title bar or sizing frame that the user drags by any point of their own
// client area that no control covers, with the program's colours and a 3-D frame. Pictures,
// borders and labels placed on the window itself take no mouse (WA_TransparentForMouseEvents),
// so they drag it too; panels and everything on them do not.

#include <QDialog>
#include <QPoint>
#include <QWidget>

namespace WindowColours {
inline QColor Background() {
    return QColor(0xC1, 0xE0, 0xFF);
}
inline QColor Strip() {
    return QColor(0x00, 0x59, 0xB3);
}
inline QColor StripText() {
    return QColor(0xDD, 0xEE, 0xFF);
}
inline QColor Highlight() {
    return QColor(0x51, 0xA8, 0xFF);
}
} // namespace WindowColours

// Makes window borderless, gives it the program's background and lets a press on the window
// itself drag it: through the window manager where it can, by hand otherwise.
void MakeBorderlessDraggable(QWidget* window);

// Draws the 3-D frame along the edge of rect.
void PaintWindowFrame(QWidget* window);

class BorderlessWindow : public QWidget {
    Q_OBJECT
public:
    explicit BorderlessWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class BorderlessDialog : public QDialog {
    Q_OBJECT
public:
    explicit BorderlessDialog(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
