#include "platform/program_look.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>

namespace {

// The secret edits mask with the same large dot whatever the desktop's theme asks for (a GTK
// theme asks for a smaller one), and show no typed character before it is masked.
constexpr int kMaskCharacter = 0x25CF;

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return kMaskCharacter;
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Whether the style in use masks secrets as the program does.
bool MasksAsTheProgram(const QStyle* style) {
    return style->styleHint(QStyle::SH_LineEdit_PasswordCharacter) == kMaskCharacter &&
           style->styleHint(QStyle::SH_LineEdit_PasswordMaskDelay) == 0;
}

} // namespace

QFont ProgramFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QPalette ProgramPalette() {
    const QColor window(0xEF, 0xEF, 0xEF);
    const QColor text(Qt::black);
    const QColor base(Qt::white);
    const QColor disabledText(0xBE, 0xBE, 0xBE);
    const QColor highlight(0x30, 0x8C, 0xC6);
    QPalette palette(text, window, window.lighter(150), window.darker(150), window.darker(130),
                     text, base);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::WindowText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::Text, disabled ? disabledText : text);
        palette.setColor(group, QPalette::ButtonText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::Base, disabled ? window : base);
        palette.setColor(group, QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
        palette.setColor(group, QPalette::Midlight, window.darker(130).lighter(110));
        palette.setColor(group, QPalette::Shadow, window.darker(150).darker(135));
        palette.setColor(group, QPalette::Highlight,
                         disabled ? QColor(0x91, 0x91, 0x91) : highlight);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xFF));
        palette.setColor(group, QPalette::LinkVisited, QColor(0xFF, 0x00, 0xFF));
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
        QColor placeholder = text;
        placeholder.setAlpha(128);
        palette.setColor(group, QPalette::PlaceholderText, placeholder);
    }
    return palette;
}

void UseProgramLook() {
    // The fixed layout is measured in Fusion's frames and margins; a desktop style of its own
    // would move them.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
    // A desktop theme that masks secrets otherwise gets Fusion wrapped to mask them as here.
    if (!MasksAsTheProgram(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
    QApplication::setFont(ProgramFont());
    QApplication::setPalette(ProgramPalette());
}
