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
#include <QTimer>

using MainWindow = AppFixture;

TEST_F(MainWindow, FrameAndStartUpState) {
    EXPECT_EQ(form->size(), QSize(716, 618));
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form->windowTitle(), "Veyo Tembrel Quvex");
    EXPECT_EQ(form->Label_Form->height(), 17);
    EXPECT_EQ(form->CloseRequest, "startup");
    EXPECT_EQ(form->CurrentDevice, "router");
    EXPECT_TRUE(form->DeviceMode);
    EXPECT_EQ(form->Label_Header->text(), "Configure Router.[Interfaces]");
    EXPECT_EQ(form->AppFolderPath(), form->AppDir + "/");
    EXPECT_FALSE(form->AppDir.endsWith('/'));
    const QList<QWidget*> panels = form->ViewPanels();
    ASSERT_EQ(panels.size(), 22);
    for (QWidget* p : panels) {
        EXPECT_EQ(p->geometry(), QRect(16, 166, 684, 400)) << p->objectName().toStdString();
        const bool shown = p == form->Panel_Router_Interfaces;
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
    Click(form->xButton);
    Click(form->xButton);
    EXPECT_TRUE(form->isVisible()) << "a click only asks for the close";
    EXPECT_EQ(form->CloseRequest, "close");
    form->Timer1Timer();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseRequest, "");
    form->Timer1Timer();
    EXPECT_EQ(closes, 1);
}

TEST_F(MainWindow, OtherRequestsLeaveTheWindowOpen) {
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
        QTimer::singleShot(0, closer, [closer] { closer->click(); });
        Click(form->aButton);
        EXPECT_FALSE(AboutBox->isVisible());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->Label_Header->text(), "Configure Router.[Interfaces]");
    }
}

TEST_F(MainWindow, PreviewWindowFrame) {
    EXPECT_FALSE(PreviewForm->isVisible());
    EXPECT_EQ(PreviewForm->size(), QSize(562, 491));
    EXPECT_TRUE(PreviewForm->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(PreviewForm->xmaxButton->isEnabled());
    EXPECT_EQ(PreviewForm->Label_Form->text(), "Preview");
}

TEST_F(MainWindow, DraggingByTheClientAreaMovesTheWindow) {
    const QPoint before = form->pos();
    // A press on the header (it takes no mouse) reaches the window and drags it.
    const QPoint start = form->Label_Header->geometry().center();
    QMouseEvent press(QEvent::MouseButtonPress, start, form->mapToGlobal(start), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(form, &press);
    const QPoint end = start + QPoint(30, 20);
    QMouseEvent move(QEvent::MouseMove, end, form->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(form, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, end, form->mapToGlobal(end), Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(form, &release);
    EXPECT_EQ(form->pos(), before + QPoint(30, 20));
    EXPECT_TRUE(form->Label_Header->testAttribute(Qt::WA_TransparentForMouseEvents));
}
