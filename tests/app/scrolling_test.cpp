// The two scrolling texts of the real windows: they run only while their window is on the
// screen, and a step moves what the user sees.
#include "app/about_box.h"
#include "platform/scrolling_text.h"
#include "tests/support/app_fixture.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using Scrolling = AppFixture;

namespace {

// What the screen shows of widget: the pixels its window has put there.
QImage OnScreen(QWidget* widget) {
    QApplication::processEvents();
    QWidget* window = widget->window();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return QGuiApplication::primaryScreen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool AnyTextOn(const QImage& image) {
    const QRgb background = image.pixel(image.width() - 1, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}

} // namespace

TEST_F(Scrolling, PreviewTextRunsOnlyWhileThePreviewIsShown) {
    ScrollingText* text = PreviewForm->Panel_Preview;
    EXPECT_FALSE(PreviewForm->isVisible());
    EXPECT_FALSE(text->isActive()) << "hidden at start, so standing still";
    EXPECT_EQ(text->interval(), 15);

    Click(form->Button_Preview);
    ASSERT_TRUE(PreviewForm->isVisible());
    EXPECT_TRUE(text->isActive());

    Click(PreviewForm->xButton);
    EXPECT_FALSE(PreviewForm->isVisible());
    EXPECT_FALSE(text->isActive());

    // Minimising the main window takes the preview along; both stand still until restored.
    Click(form->Button_Preview);
    ASSERT_TRUE(text->isActive());
    Click(form->xminButton);
    ASSERT_TRUE(PreviewForm->isMinimized());
    EXPECT_FALSE(text->isActive());
    form->showNormal();
    ASSERT_FALSE(PreviewForm->isMinimized());
    EXPECT_TRUE(text->isActive());
    PreviewForm->xButtonClick();
    EXPECT_FALSE(text->isActive());
}

TEST_F(Scrolling, AboutLineRunsOnlyWhileTheAboutBoxIsOpen) {
    MarqueeLine* line = AboutBox->VrScrollText1;
    EXPECT_EQ(line->text(), "Vantoli");
    EXPECT_FALSE(line->isActive());
    bool runningWhileOpen = false;
    QTimer::singleShot(0, AboutBox, [&] {
        runningWhileOpen = line->isActive();
        AboutBox->OkButton->click();
    });
    Click(form->aButton);
    EXPECT_TRUE(runningWhileOpen);
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_FALSE(line->isActive());
}

// A step moves the picture on the screen up by one pixel and fills in the bottom strip: the
// result is what a full repaint at the new position draws.
TEST_F(Scrolling, AStepMovesWhatTheUserSeesUpByOnePixel) {
    ScrollingText* text = PreviewForm->Panel_Preview;
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("   ip address 10.0.%1.1 255.255.255.0").arg(i);
    PreviewForm->ShowPreview(lines);
    ASSERT_TRUE(text->isActive());
    // The steps are taken here, one at a time, not by the clock.
    text->setActive(false);
    const QImage empty = OnScreen(text);
    EXPECT_FALSE(AnyTextOn(empty)) << "the first line starts below the bottom edge";
    for (int i = 0; i < 120; ++i)
        text->Step();
    const QImage before = OnScreen(text);
    ASSERT_TRUE(AnyTextOn(before));
    EXPECT_EQ(before, text->grab().toImage().convertToFormat(QImage::Format_RGB32));

    for (int step = 1; step <= 20; ++step) {
        text->Step();
        const QImage after = OnScreen(text);
        ASSERT_NE(after, before) << "step " << step;
        ASSERT_EQ(after.copy(0, 0, after.width(), after.height() - step),
                  before.copy(0, step, before.width(), before.height() - step))
            << "step " << step;
        ASSERT_EQ(after, text->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "step " << step << " left the screen unlike a full repaint";
    }

    // New lines replace the old ones from the bottom edge again.
    PreviewForm->ShowPreview({QStringLiteral("enable")});
    EXPECT_EQ(text->offset(), 0);
    EXPECT_FALSE(AnyTextOn(OnScreen(text)));
}

// The raised look: dark glyphs with a light edge below and to the right of them.
TEST_F(Scrolling, PreviewTextIsRaised) {
    ScrollingText* text = PreviewForm->Panel_Preview;
    PreviewForm->ShowPreview({QStringLiteral("configure terminal")});
    text->setActive(false);
    for (int i = 0; i < 40; ++i)
        text->Step();
    const QImage seen = OnScreen(text);
    int dark = 0;
    int light = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QColor c(seen.pixel(x, y));
            dark += c.lightness() < 60;
            light += c == QColor(255, 255, 255);
        }
    EXPECT_GT(dark, 20);
    EXPECT_GT(light, 20);
}
