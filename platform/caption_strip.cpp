#include "platform/caption_strip.h"

#include "platform/borderless_window.h"

#include <QPainter>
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

namespace {

// Drawn by hand rather than through a style sheet: a style sheet gives each button a style
// object of its own, which costs the start-up more than the whole caption.
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
        setAttribute(Qt::WA_Hover);
        // The caption strip's font, which the start loads anyway: no font of its own.
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(13);
        setFont(f);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        static const QColor face(0x51, 0xA8, 0xFF);
        static const QColor light(0xDD, 0xEE, 0xFF);
        static const QColor text(0x00, 0x33, 0x66);
        static const QColor disabledText(0x8F, 0xB6, 0xDD);
        QPainter p(this);
        const bool hovered = isEnabled() && underMouse();
        p.fillRect(rect(), hovered ? light : face);
        p.setPen(light);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(isEnabled() ? text : disabledText);
        // A pixel up, so the "_" stays clear of the border.
        p.drawText(rect().adjusted(0, -1, 0, -1), Qt::AlignCenter, this->text());
    }
};

} // namespace

QPushButton* MakeCaptionButton(const QString& caption, const QString& hint, QWidget* parent) {
    auto* button = new CaptionButton(caption, parent);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
