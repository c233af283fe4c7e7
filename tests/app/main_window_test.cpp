// The main window's frame, start-up state, About box and delayed close.
#include "app/about_box.h"
#include "devices/checked_list.h"
#include "devices/router/router_interfaces_panel.h"
#include "platform/section_tab_bar.h"
#include "tests/support/app_fixture.h"

#include "platform/caption_strip.h"
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using MainWindow = AppFixture;

// Checks the window before anything is clicked, then has the remaining panels made so that the
// shared frame and the rule of one shown panel are tested on the full set.
TEST_F(MainWindow, FrameAndStartUpState) {
    EXPECT_EQ(form->size(), QSize(716, 618));
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form->windowTitle(), "Veyo Tembrel Quvex");
    EXPECT_EQ(form->Label_Form->height(), 17);
    EXPECT_EQ(form->CloseRequest, "startup");
    EXPECT_EQ(form->CurrentDevice, "router");
    EXPECT_TRUE(form->DeviceMode);
    EXPECT_EQ(form->Label_Header->text(), "Configure Router.[Interfaces]");
    // AppFolderPath() adds the closing slash and AppDir is kept without one, so a file name can
    // follow the former directly without doubling the slash.
    EXPECT_EQ(form->AppFolderPath(), form->AppDir + "/");
    EXPECT_FALSE(form->AppDir.endsWith('/'));
    // Only the router's first section and the saved files are made at start.
    EXPECT_EQ(form->ViewPanels().size(), 2);
    // Panels are made on demand, which takes the count from 2 to 22. Making one must neither show
    // nor enable it: the router's first section stays the only one in view.
    MakeEveryPanel(form);
    const QList<QWidget*> panels = form->ViewPanels();
    ASSERT_EQ(panels.size(), 22);
    for (QWidget* p : panels) {
        EXPECT_EQ(p->geometry(), QRect(16, 166, 684, 400)) << p->objectName().toStdString();
        const bool shown = p == RouterOf(form)->Panel_Router_Interfaces;
        EXPECT_EQ(p->isVisible(), shown) << p->objectName().toStdString();
        EXPECT_EQ(p->isEnabled(), shown) << p->objectName().toStdString();
    }
    EXPECT_EQ(form->TabBar_DeviceSections->currentIndex(), 0);
    EXPECT_EQ(form->TabBar_DeviceSections->tabText(0), "Interfaces");
    for (QPushButton* b : {form->aButton, form->xminButton, form->xButton})
        EXPECT_EQ(b->size(), QSize(15, 15));
    EXPECT_EQ(form->aButton->text(), "a");
    EXPECT_EQ(form->xButton->toolTip(), "Close");
    EXPECT_EQ(form->Timer1->interval(), 1000);
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(MainWindow, CloseTakesEffectOnTheNextTickOnce) {
    int closes = 0;
    QObject::connect(form, &TForm1::Closed, form, [&closes] { ++closes; });
    // Two clicks before a tick must still give one close, because the request is a single text
    // that the second click merely sets again.
    Click(form->xButton);
    Click(form->xButton);
    EXPECT_TRUE(form->isVisible()) << "a click only asks for the close";
    EXPECT_EQ(form->CloseRequest, "close");
    // The tick is called by hand, so the test does not wait for the 1000 ms interval.
    form->Timer1Timer();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseRequest, "");
    // The first tick emptied the request, so this one finds nothing to do and the count stays at
    // 1.
    form->Timer1Timer();
    EXPECT_EQ(closes, 1);
}

TEST_F(MainWindow, OtherRequestsLeaveTheWindowOpen) {
    // At this point the request is still "startup", which a tick must not take for a close.
    form->Timer1Timer();
    EXPECT_TRUE(form->isVisible());
    form->ToolButton5Click();
    EXPECT_EQ(form->CloseRequest, "close");
}

TEST_F(MainWindow, AboutBoxClosesByOkOrXAndKeepsTheView) {
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_EQ(AboutBox->size(), QSize(449, 313));
    EXPECT_EQ(AboutBox->ProductName->text(), "Veyo NOSKA QTV v.5");
    EXPECT_EQ(AboutBox->Label_About->height(), 17);
    for (QPushButton* closer : {AboutBox->OkButton, AboutBox->xButton}) {
        // Queued before the click below, because the box is modal and that click returns only once
        // the box is closed. The timer fires inside the box's own event loop; without it the test
        // would hang there.
        QTimer::singleShot(0, closer, [closer] {
            // The pictures are drawn when the box first opens.
            for (const char* picture : {"ProgramIcon", "Logo_Image"})
                EXPECT_FALSE(AboutBox->findChild<QLabel*>(picture)->pixmap().isNull()) << picture;
            closer->click();
        });
        Click(form->aButton);
        EXPECT_FALSE(AboutBox->isVisible());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->Label_Header->text(), "Configure Router.[Interfaces]");
    }
}

TEST_F(MainWindow, MinimiseTakesThePreviewAlongAndRestoringBringsBothBackUnchanged) {
    // A view other than the start-up one, so the header check after restoring would notice a fall
    // back to the router.
    RunView(form, "AccessPoint1");
    form->Button_PreviewClick();
    ASSERT_TRUE(PreviewForm->isVisible());
    Click(form->xminButton);
    EXPECT_TRUE(form->isMinimized());
    EXPECT_TRUE(PreviewForm->isMinimized());
    // Only the main window is restored here; the preview has to follow by itself.
    form->showNormal();
    EXPECT_FALSE(PreviewForm->isMinimized());
    EXPECT_TRUE(PreviewForm->isVisible());
    EXPECT_EQ(form->Label_Header->text(), "Configure AP.[Interfaces]");
    // Minimising is not a request to close, so the start-up value stands.
    EXPECT_EQ(form->CloseRequest, "startup");

    // A preview closed meanwhile stays closed.
    Click(form->xminButton);
    // Restoring must go by whether the preview is still open now, not by whether it was open when
    // both were minimised.
    PreviewForm->xButtonClick();
    form->showNormal();
    EXPECT_FALSE(PreviewForm->isVisible());
}

TEST_F(MainWindow, PreviewWindowFrame) {
    EXPECT_FALSE(PreviewForm->isVisible());
    EXPECT_EQ(PreviewForm->size(), QSize(562, 491));
    EXPECT_TRUE(PreviewForm->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(PreviewForm->xmaxButton->isEnabled());
    EXPECT_EQ(PreviewForm->Label_Form->text(), "Preview");
    EXPECT_EQ(PreviewForm->Label_Form->height(), 17);
}

namespace {

// Presses at a point of window, moves 30, 20 with the button held and lets go, as the mouse
// does; true when the window moved along.
bool DragMoves(QWidget* window, const QPoint& start) {
    const QPoint before = window->pos();
    const QPoint end = start + QPoint(30, 20);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, end);
    QTest::mouseRelease(window, Qt::LeftButton, {}, end);
    // Compared after the release, so the window must have moved by exactly 30, 20: a release that
    // moved it again would give false too.
    const bool moved = window->pos() == before + QPoint(30, 20);
    // Put back, so that each case starts from the same place.
    window->move(before);
    return moved;
}

// A point of parent's own area that none of its children covers.
QPoint EmptySpot(QWidget* parent) {
    // Tries every fourth pixel from 2, 2 on, row by row, so a gap narrower than 4 can be missed.
    for (int y = 2; y < parent->height(); y += 4)
        for (int x = 2; x < parent->width(); x += 4)
            if (!parent->childAt(x, y))
                return QPoint(x, y);
    // Lies outside any parent, so a caller can tell a failed search by testing the point against
    // the parent's rect.
    return QPoint(-1, -1);
}

} // namespace

TEST_F(MainWindow, DraggedByItsOwnAreaAndWhatTakesNoMouseButNotByPanelsOrControls) {
    QWidget* panel = RouterOf(form)->Panel_Router_Interfaces;
    // DragMoves presses on the form itself, so a point found in the panel has to be given in the
    // form's coordinates. The check below fails if EmptySpot found none.
    const QPoint onPanel = panel->mapTo(form, EmptySpot(panel));
    ASSERT_TRUE(panel->rect().contains(panel->mapFrom(form, onPanel)));
    QLabel* panelLabel = panel->findChild<QLabel*>();
    ASSERT_NE(panelLabel, nullptr);
    struct Case {
        const char* what;
        QPoint at;
        bool moves;
    };
    // geometry() is relative to the parent, so its centre serves for widgets lying directly on the
    // form, while the panel's label needs mapTo. The margin point has x = 3, left of the panels,
    // which start at x = 16.
    const Case cases[] = {
        {"caption strip", form->Label_Form->geometry().center(), true},
        {"header", form->Label_Header->geometry().center(), true},
        {"banner", form->Image_Logo->geometry().center(), true},
        {"frame margin", QPoint(3, 300), true},
        {"empty part of the section panel", onPanel, false},
        {"label on the section panel", panelLabel->mapTo(form, panelLabel->rect().center()), false},
        {"Preview button", form->Button_Preview->geometry().center(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DragMoves(form, c.at), c.moves) << c.what;

    // show() returns at once, unlike opening the box by its button, so the drags can follow in
    // plain order.
    AboutBox->show();
    EXPECT_TRUE(DragMoves(AboutBox, AboutBox->Label_Credits->geometry().center()));
    EXPECT_TRUE(DragMoves(AboutBox, AboutBox->VrScrollText1->geometry().center()));
    EXPECT_FALSE(DragMoves(
        AboutBox, AboutBox->ProductName->mapTo(AboutBox, AboutBox->ProductName->rect().center())));
    AboutBox->hide();
}

TEST_F(MainWindow, AboutBoxOpensInTheMiddleOfTheDesktopWhereverTheMainWindowIs) {
    // If the window starts centred, a box centred on it would now be off by 120 + 90 = 210,
    // against the 2 allowed below.
    form->move(form->pos() + QPoint(-120, 90));
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // Queued first because aButtonClick returns only after the box has closed; the OK call at the
    // end of the lambda is what lets it return.
    QTimer::singleShot(0, AboutBox, [desktop] {
        // The length is the sum of both axis distances. The 2 leaves room for rounding, as the
        // centre of a QRect falls on whole pixels.
        EXPECT_LE((AboutBox->geometry().center() - desktop.center()).manhattanLength(), 2);
        AboutBox->OkButtonClick();
    });
    form->aButtonClick();
    EXPECT_FALSE(AboutBox->isVisible());
}
