#include "platform/caption_strip.h"

#include "platform/borderless_window.h"

#include <QPushButton>

CaptionStrip::CaptionStrip(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(13);
    setFont(f);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WindowColours::Strip());
    pal.setColor(QPalette::WindowText, WindowColours::StripText());
    setPalette(pal);
    setIndent(4);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPushButton* MakeCaptionButton(const QString& caption, const QString& hint, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background: #51A8FF; color: #003366; border: 1px solid #DDEEFF;"
        " font: bold 10px; padding: 0; }"
        "QPushButton:hover { background: #DDEEFF; }"
        "QPushButton:disabled { color: #8fb6dd; }"));
    return button;
}
