/*
 * Builds the script window at a fixed size and places its children by hand. The constructor makes
 * the strip, the buttons and the text panel, then runs resizeEvent to lay them out; ShowPreview
 * later swaps the lines and brings the window up.
 */
#include "app/preview_form.h"

#include "platform/caption_strip.h"
#include "platform/guard.h"
#include "platform/scrolling_text.h"

#include <QPushButton>

TPreviewForm::TPreviewForm(QWidget* parent) : BorderlessWindow(parent) {
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(QStringLiteral("Preview"));
    setFixedSize(562, 491);
    move(266, 201);
    // The user goes on working in the main window: showing the preview leaves it the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);

    Label_Form = new CaptionStrip(QStringLiteral("Preview"), this);
    Label_Form->setObjectName(QStringLiteral("Label_Form"));
    Label_Form->setGeometry(8, 8, 546, 16);

    xmaxButton = MakeCaptionButton(QStringLiteral("[]"), QStringLiteral("Maximize"), this);
    xmaxButton->setObjectName(QStringLiteral("xmaxButton"));
    xmaxButton->setEnabled(false);
    xButton = MakeCaptionButton(QStringLiteral("x"), QString(), this);
    xButton->setObjectName(QStringLiteral("xButton"));

    Panel_Preview = new ScrollingText(this);
    Panel_Preview->setObjectName(QStringLiteral("Panel_Preview"));
    QPalette pal = Panel_Preview->palette();
    pal.setColor(QPalette::Window, WindowColours::Background());
    pal.setColor(QPalette::WindowText, Qt::black);
    Panel_Preview->setPalette(pal);
    Panel_Preview->setLines({QStringLiteral("enable"), QStringLiteral("configure terminal")});

    connect(xButton, &QPushButton::clicked, this, Guard(this, &TPreviewForm::xButtonClick));
    FormCreate();
    // Lays the window out before it is first shown. The children must all exist by now, because
    // resizeEvent uses them; it ignores its argument, so null will do.
    resizeEvent(nullptr);
}

void TPreviewForm::FormCreate() {
    // resizeEvent keeps the strip's current height, so this 17 replaces the 16 set in the
    // constructor.
    Label_Form->setFixedHeight(17);
}

void TPreviewForm::ShowPreview(const QStringList& lines) {
    Panel_Preview->setLines(lines);
    show();
    // show() does not bring forward a window that is already visible.
    raise();
}

void TPreviewForm::xButtonClick() {
    close();
}

// The strip and the text panel stretch with the window; the buttons keep to its right edge.
void TPreviewForm::resizeEvent(QResizeEvent*) {
    Label_Form->setGeometry(8, 8, width() - 16, Label_Form->height());
    xButton->setGeometry(width() - 24, 9, 15, 15);
    xmaxButton->setGeometry(width() - 39, 9, 15, 15);
    // At 562 by 491 the panel is 546 by 448 and ends at 483, which leaves 8 pixels below it.
    Panel_Preview->setGeometry(8, 35, width() - 16, height() - 43);
}
