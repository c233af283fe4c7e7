/*
 * Builds the modal About box and the line of text that runs along its bottom row. The constructor
 * places fixed-size widgets by pixel position and leaves both picture labels empty; the first
 * showEvent fills them. The marquee starts and stops its own timer with its show and hide events,
 * so the dialog does nothing for it. Both buttons lead through accept or reject to done, which
 * closes the box and then makes the main window visible.
 */
#include "app/about_box.h"

#include "app/form1.h"
#include "app/program_main.h"
#include "platform/caption_strip.h"
#include "platform/guard.h"
#include "resources/pictures.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

MarqueeLine::MarqueeLine(const QString& text, QWidget* parent)
    : QWidget(parent), text_(text), timer_(new QTimer(this)) {
    // It paints its own background, so a step can move what is on the screen.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_->setInterval(30);
    connect(timer_, &QTimer::timeout, this, &MarqueeLine::Step);
}

int MarqueeLine::interval() const {
    return timer_->interval();
}

bool MarqueeLine::isActive() const {
    return timer_->isActive();
}

// Show and hide events also come when the box is minimised and restored.
void MarqueeLine::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    timer_->start();
}

void MarqueeLine::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    timer_->stop();
}

void MarqueeLine::Step() {
    x_ -= 2;
    // A text 40 pixels wide still moves on at x_ = -40 and wraps at -42. It starts again just
    // outside the right edge, a jump that scroll cannot show, so the whole widget is repainted.
    if (x_ < -fontMetrics().horizontalAdvance(text_)) {
        x_ = width();
        if (isVisible())
            update();
        return;
    }
    if (isVisible())
        scroll(-2, 0);
}

void MarqueeLine::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Qt does not erase the background of an opaque widget, so without this fill the old letters
    // would stay under the new ones.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setClipRect(event->rect());
    painter.setPen(WindowColours::Strip());
    // The rectangle moves with the text and is twice as wide as the widget, so it still reaches
    // the right edge when x_ is negative: at x_ = -100 and width 162 it ends at 224.
    painter.drawText(QRect(x_, 0, width() * 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text_);
}

TAboutBox::TAboutBox(QWidget* parent) : BorderlessDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Veyo NOSKA QTV"));
    setModal(true);
    setFixedSize(449, 313);

    Label_About = new CaptionStrip(QStringLiteral("About Veyo NOSKA QTV"), this);
    Label_About->setObjectName(QStringLiteral("Label_About"));
    Label_About->setGeometry(9, 8, 432, 16);
    // Made after the strip because later siblings lie on top: the strip would otherwise cover the
    // button.
    xButton = MakeCaptionButton(QStringLiteral("x"), QStringLiteral("Close"), this);
    xButton->setObjectName(QStringLiteral("xButton"));
    xButton->setGeometry(425, 9, 15, 15);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(8, 32, 433, 153);
    Picture_Icon = new QLabel(panel);
    Picture_Icon->setObjectName(QStringLiteral("ProgramIcon"));
    Picture_Icon->setGeometry(12, 12, 96, 96);
    ProductName = new QLabel(QStringLiteral("Veyo NOSKA QTV v.5"), panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont big = ProductName->font();
    big.setBold(true);
    big.setPixelSize(20);
    ProductName->setFont(big);
    ProductName->setGeometry(124, 24, 300, 30);
    Version = new QLabel(panel);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setGeometry(124, 58, 300, 20);
    auto* notice1 =
        new QLabel(QStringLiteral("Configuration scripts for Cisco IOS devices"), panel);
    notice1->setGeometry(12, 112, 410, 16);
    auto* notice2 =
        new QLabel(QStringLiteral("Copyright (c) Veyo CORP. All rights reserved."), panel);
    notice2->setGeometry(12, 130, 410, 16);

    Picture_Logo = new QLabel(this);
    Picture_Logo->setObjectName(QStringLiteral("Logo_Image"));
    Picture_Logo->setScaledContents(true);
    Picture_Logo->setGeometry(8, 200, 433, 57);
    // Mouse presses on the picture go to the dialog beneath it.
    Picture_Logo->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label_Credits = new QLabel(QStringLiteral("Credits:"), this);
    Label_Credits->setObjectName(QStringLiteral("Label_Credits"));
    Label_Credits->setGeometry(8, 270, 54, 18);
    Label_Credits->setAttribute(Qt::WA_TransparentForMouseEvents);
    VrScrollText1 = new MarqueeLine(QStringLiteral("Vantoli"), this);
    VrScrollText1->setObjectName(QStringLiteral("VrScrollText1"));
    VrScrollText1->setGeometry(63, 269, 162, 18);
    VrScrollText1->setAttribute(Qt::WA_TransparentForMouseEvents);

    OkButton = new QPushButton(QStringLiteral("&Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(366, 270, 75, 22);
    OkButton->setDefault(true);

    connect(OkButton, &QPushButton::clicked, this, Guard(this, &TAboutBox::OkButtonClick));
    connect(xButton, &QPushButton::clicked, this, Guard(this, &TAboutBox::xButtonClick));

    // Centred on the desktop, wherever the main window has been dragged.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

void TAboutBox::FormCreate() {
    // Replaces the height of 16 that the constructor gave the strip.
    Label_About->setFixedHeight(17);
}

void TAboutBox::showEvent(QShowEvent* event) {
    // An empty logo marks the first show; later shows find the pictures in place and draw nothing.
    if (Picture_Logo->pixmap().isNull()) {
        Picture_Icon->setPixmap(RouterPicture(QSize(96, 96)));
        Picture_Logo->setPixmap(BannerPicture(QSize(433, 57)));
    }
    BorderlessDialog::showEvent(event);
}

void TAboutBox::OkButtonClick() {
    accept();
}

void TAboutBox::xButtonClick() {
    reject();
}

void TAboutBox::FormClose() {
    if (Form1)
        Form1->setVisible(true);
}

// Every way of closing the box (Ok, x, Escape, the window manager) ends here.
void TAboutBox::done(int result) {
    // The base class hides the box first; only then is the main window made visible.
    BorderlessDialog::done(result);
    FormClose();
}
