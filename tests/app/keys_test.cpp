/*
 * Sends key presses and mouse clicks to the main window and checks what follows: the header, the
 * section tab, the preview, the save dialogs and the close request. The fixture supplies the
 * window and a desktop object that records dialogs and errors. One helper activates the main
 * window before it presses, the other presses wherever the keyboard focus happens to be, and the
 * choice between them is part of what a test checks. Much of the state outlives a key press, so
 * tests reset the preview, the records or the section before they look again.
 */
#include "calculators/subneting_panel.h"
#include "devices/hostname_controls.h"
#include "devices/router/router_interfaces_panel.h"
#include "devices/router/router_security_panel.h"
#include "devices/switch/switch_interfaces_panel.h"
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/owner_drawn_menu.h"
#include "platform/section_tab_bar.h"
#include "tests/support/app_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

const char* const kStartHeader = "Configure Router.[Interfaces]";

// Writes down the key presses that reach a control, but for the modifier keys themselves.
class KeyRecorder : public QObject {
public:
    // In the order of arrival, so a test can compare the whole sequence.
    QList<QKeyCombination> pressed;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Releases and other events pass unrecorded, so one click of a key counts once.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QList<int> modifierKeys = {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Meta};
        if (!modifierKeys.contains(key->key())) {
            // The keypad flag is dropped, so a key compares equal whichever block it came from.
            pressed << QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
        }
        // False lets the event go on to the control, which still handles the key; recording
        // changes nothing in the test.
        return false;
    }
};

class KeysTest : public AppFixture {
protected:
    // The window is active again after a key showed the preview.
    void PressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QApplication::setActiveWindow(form);
        Press(key, modifiers);
    }

    // Presses a key where the keyboard is: at the focused control, or at the active window.
    static void PressAtKeyboard(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The active window stands in where no control has the focus, as just after a window
        // without a focused control was activated.
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget()
                                                  : QApplication::activeWindow();
        // A failed ASSERT leaves this helper, not the test that called it; the test goes on with
        // the failure recorded.
        ASSERT_NE(at, nullptr);
        QTest::keyClick(at, key, modifiers);
    }
    static void TypeAtKeyboard(const QString& text) {
        for (QChar c : text) {
            QWidget* at = QApplication::focusWidget();
            ASSERT_NE(at, nullptr);
            QTest::keyClick(at, c.toLatin1());
        }
    }

    // Gives the tab before the first press and after each one, so the list has one entry more than
    // there were presses.
    QList<int> Walk(Qt::Key key, Qt::KeyboardModifiers modifiers, int presses) {
        QList<int> tabs{form->TabBar_DeviceSections->currentIndex()};
        for (int i = 0; i < presses; ++i) {
            PressInWindow(key, modifiers);
            tabs << form->TabBar_DeviceSections->currentIndex();
        }
        return tabs;
    }
};

} // namespace

TEST_F(KeysTest, KeyTableRunsTheCommandsWhateverOtherModifiersAreHeld) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* header; // the header afterwards
        // The defaults stand for "did not happen", so a row names just the effects its key should
        // have and the others are checked as absent.
        bool closeRequested = false;
        bool previewShown = false;
        int saveDialogs = 0;
    };
    // Extra modifiers do not stop a command: Ctrl+Shift+Q closes like Ctrl+Q. A missing one does,
    // as Ctrl+A shows, and so does the keypad flag on the digits. Ctrl+Alt+R expects the start
    // header because the router is the device shown at the start. Ctrl+Shift+Tab steps back from
    // the first tab and so wraps to the last.
    const Case cases[] = {
        {"Ctrl+Q", Qt::Key_Q, kCtrl, kStartHeader, true},
        {"Ctrl+Shift+Q", Qt::Key_Q, kCtrlShift, kStartHeader, true},
        {"Ctrl+Alt+Q", Qt::Key_Q, kCtrlAlt, kStartHeader, true},
        {"Q", Qt::Key_Q, Qt::NoModifier, kStartHeader},
        {"Ctrl+Alt+R", Qt::Key_R, kCtrlAlt, kStartHeader},
        {"Ctrl+Alt+A", Qt::Key_A, kCtrlAlt, "Configure AP.[Interfaces]"},
        {"Ctrl+Alt+Shift+A", Qt::Key_A, kCtrlAlt | Qt::ShiftModifier, "Configure AP.[Interfaces]"},
        {"Ctrl+A", Qt::Key_A, kCtrl, kStartHeader},
        {"Alt+A", Qt::Key_A, Qt::AltModifier, kStartHeader},
        {"Ctrl+Alt+S", Qt::Key_S, kCtrlAlt, "Configure Switch.[Interfaces]"},
        {"Ctrl+1", Qt::Key_1, kCtrl, "Binary 2 Decimal | Decimal 2 Binary"},
        {"Ctrl+Alt+1", Qt::Key_1, kCtrlAlt, "Binary 2 Decimal | Decimal 2 Binary"},
        {"Ctrl+1 on the keypad", Qt::Key_1, kCtrl | Qt::KeypadModifier, kStartHeader},
        {"1", Qt::Key_1, Qt::NoModifier, kStartHeader},
        {"Ctrl+2", Qt::Key_2, kCtrl, "AND(IP, Subnet Mask) = Network IP address"},
        {"Ctrl+3", Qt::Key_3, kCtrl, "SUBNETting"},
        {"Ctrl+3 on the keypad", Qt::Key_3, kCtrl | Qt::KeypadModifier, kStartHeader},
        {"Ctrl+4", Qt::Key_4, kCtrl, kStartHeader},
        {"Ctrl+Alt+V", Qt::Key_V, kCtrlAlt, "View saved files"},
        {"Ctrl+V", Qt::Key_V, kCtrl, kStartHeader},
        {"F8", Qt::Key_F8, Qt::NoModifier, kStartHeader, false, true},
        {"Shift+F8", Qt::Key_F8, Qt::ShiftModifier, kStartHeader, false, true},
        {"F9", Qt::Key_F9, Qt::NoModifier, kStartHeader, false, false, 1},
        {"Ctrl+F9", Qt::Key_F9, kCtrl, kStartHeader, false, false, 1},
        {"Ctrl+Tab", Qt::Key_Tab, kCtrl, "Configure Router.[Routing Protocols]"},
        {"Ctrl+Shift+Tab", Qt::Key_Tab, kCtrlShift, "Configure Router.[OTHer Commands]"},
        {"Ctrl+Backtab", Qt::Key_Backtab, kCtrlShift, "Configure Router.[OTHer Commands]"},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, kStartHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh start for each row, since a device or view chosen by one key would change the
        // header the next row expects. Clearing the records afterwards leaves only what the key
        // itself caused.
        Restart();
        desktop.Clear();
        Press(c.key, c.modifiers);
        EXPECT_EQ(form->Label_Header->text(), c.header);
        // "startup" is the value that remains while nothing has asked the window to close.
        EXPECT_EQ(form->CloseRequest, c.closeRequested ? "close" : "startup");
        EXPECT_EQ(PreviewForm->isVisible(), c.previewShown);
        EXPECT_EQ(desktop.saveRequests.size(), c.saveDialogs);
        EXPECT_TRUE(desktop.errors.isEmpty());
    }
}

TEST_F(KeysTest, SectionKeysCycleThroughTheEnabledTabsOfEachDevice) {
    struct Case {
        Qt::Key deviceKey;
        const char* device;
        QList<int> forward;
        QList<int> backward;
    };
    // Each list is a full circle from tab 0 back to tab 0, so the next walk can start where the
    // last one ended. The access point's lists pass from 2 to 4 and back: its tab 3 is left out.
    const Case cases[] = {
        {Qt::Key_R, "router", {0, 1, 2, 3, 4, 5, 0}, {0, 5, 4, 3, 2, 1, 0}},
        {Qt::Key_A, "ap", {0, 1, 2, 4, 5, 0}, {0, 5, 4, 2, 1, 0}},
        {Qt::Key_S, "switch", {0, 1, 2, 3, 4, 0}, {0, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        PressInWindow(c.deviceKey, kCtrlAlt);
        ASSERT_EQ(form->CurrentDevice, c.device);
        // The list includes the starting tab: the router's 7 entries take 6 presses.
        const int steps = int(c.forward.size()) - 1;
        EXPECT_EQ(Walk(Qt::Key_Tab, kCtrl, steps), c.forward);
        // Qt reports Ctrl+Shift+Tab as Backtab on most desktops, as Tab with Shift on others.
        EXPECT_EQ(Walk(Qt::Key_Backtab, kCtrlShift, steps), c.backward);
        EXPECT_EQ(Walk(Qt::Key_Tab, kCtrlShift, steps), c.backward);
        // The section shown follows the tab and is remembered for the device.
        PressInWindow(Qt::Key_Tab, kCtrl);
        EXPECT_EQ(form->TabBar_DeviceSections->currentIndex(), 1);
        // Collects the visible panels instead of testing the expected one, so a second panel left
        // showing fails as well.
        QStringList shown;
        for (QWidget* panel : form->ViewPanels())
            if (panel->isVisible())
                shown << panel->objectName();
        EXPECT_EQ(shown, QStringList({form->SectionPanels(c.device).at(1)->objectName()}));
        // Leaves for a calculator and comes back by the device's own key; tab 1 must still be the
        // chosen one.
        PressInWindow(Qt::Key_2, kCtrl);
        PressInWindow(c.deviceKey, kCtrlAlt);
        EXPECT_EQ(form->TabBar_DeviceSections->currentIndex(), 1);
        PressInWindow(Qt::Key_Tab, kCtrlShift);
    }
}

TEST_F(KeysTest, SectionKeysDoNothingInCalculatorAndSavedFilesViews) {
    RunView(form, "Router1");
    // Moves the router to section 1 first, so that the checks below watch a section other than the
    // one it starts with.
    PressInWindow(Qt::Key_Tab, kCtrl);
    for (Qt::Key view : {Qt::Key_1, Qt::Key_2, Qt::Key_3}) {
        PressInWindow(view, kCtrl);
        const QString header = form->Label_Header->text();
        // Both names of the tab key with both modifier sets: four presses in each view, whichever
        // way a desktop reports the key.
        for (Qt::KeyboardModifiers mods : {kCtrl, kCtrlShift}) {
            PressInWindow(Qt::Key_Tab, mods);
            PressInWindow(Qt::Key_Backtab, mods);
        }
        EXPECT_EQ(form->Label_Header->text(), header);
        EXPECT_EQ(RouterOf(form)->Section, 1);
        EXPECT_FALSE(form->TabBar_DeviceSections->isVisible());
    }
    PressInWindow(Qt::Key_V, kCtrlAlt);
    PressInWindow(Qt::Key_Tab, kCtrl);
    EXPECT_EQ(form->Label_Header->text(), "View saved files");
    EXPECT_EQ(RouterOf(form)->Section, 1);
}

TEST_F(KeysTest, PreviewAndSaveKeysWorkInEveryView) {
    // Set before any view is opened, so the hostname line in the script tells whether it was made
    // for the switch or for another device.
    SwitchOf(form)->Panel_Switch_Interfaces->Switch_Hostname->Edit()->setText("SW1");
    SwitchOf(form)->Panel_Switch_Interfaces->Switch_Hostname->EnableBox()->setChecked(true);
    struct Case {
        const char* what;
        std::function<void()> show;
        const char* device;
    };
    // The order matters: calculators and saved files keep the device of the row before them. The
    // first row's switch lasts until the router row, and the last row still has the access point.
    const Case cases[] = {
        {"switch", [this] { RunView(form, "Switch1"); }, "switch"},
        {"binary/decimal", [this] { form->N2101021Click(); }, "switch"},
        {"AND", [this] { form->ANDIPSM1Click(); }, "switch"},
        {"subnetting", [this] { form->SUBNETting1Click(); }, "switch"},
        {"fixed prefix", [this] { form->VLSM1Click(); }, "switch"},
        {"saved files", [this] { form->ToolButton2Click(); }, "switch"},
        {"router", [this] { RunView(form, "Router1"); }, "router"},
        {"access point", [this] { RunView(form, "AccessPoint1"); }, "ap"},
        {"saved files after the ap", [this] { form->ToolButton2Click(); }, "ap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        // Both are reset for each row, or the preview and the save request of the row before would
        // pass for this one's.
        PreviewForm->hide();
        desktop.saveRequests.clear();
        PressInWindow(Qt::Key_F8);
        EXPECT_TRUE(PreviewForm->isVisible());
        // Wrapped in QString to compare the text; two plain char pointers would compare their
        // addresses.
        EXPECT_EQ(form->ScriptLines.contains("   hostname SW1"), QString(c.device) == "switch");
        PressInWindow(Qt::Key_F9);
        EXPECT_EQ(desktop.saveRequests.size(), 1);
        // F8 had just shown the preview, so this checks that saving takes it away.
        EXPECT_FALSE(PreviewForm->isVisible());
        EXPECT_EQ(form->CurrentDevice, c.device);
    }
}

TEST_F(KeysTest, KeysActedOnStillReachTheFocusedEdit) {
    RunView(form, "Switch1");
    // The inner line edit is the widget that takes the focus and gets the key events, so the
    // recorder has to be installed on it.
    QLineEdit* edit = SwitchOf(form)->Panel_Switch_Interfaces->Switch_Hostname->Edit()->Edit();
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    KeyRecorder recorder;
    edit->installEventFilter(&recorder);

    PressInWindow(Qt::Key_F8);
    PressInWindow(Qt::Key_Tab, kCtrl);
    EXPECT_EQ(SwitchOf(form)->Section, 1);
    // The edit is hidden with its section now; the key is the edit's all the same.
    const QList<QKeyCombination> expected = {QKeyCombination(Qt::Key_F8),
                                             QKeyCombination(kCtrl, Qt::Key_Tab)};
    EXPECT_EQ(recorder.pressed, expected);
    EXPECT_TRUE(PreviewForm->isVisible());

    // Ctrl+Tab left the switch at section 1, where the edit is hidden and cannot take the focus.
    // Its section is shown again before the second half.
    RunView(form, "Switch1");
    SwitchOf(form)->Section = 0;
    form->TabBar_DeviceSections->SelectTab(0);
    form->TabBar_DeviceSectionsClick();
    edit->setFocus();
    recorder.pressed.clear();
    PressInWindow(Qt::Key_A, Qt::NoModifier);
    PressInWindow(Qt::Key_Q, kCtrl);
    // The plain letter was typed into the edit; Ctrl+Q closed the window without adding a "q",
    // though the recorder saw both.
    EXPECT_EQ(edit->text(), "a");
    EXPECT_EQ(form->CloseRequest, "close");
    EXPECT_EQ(recorder.pressed.size(), 2);
}

TEST_F(KeysTest, KeysReachTheWindowFromAnOpenComboListButNotFromAnOpenMenu) {
    QComboBox* combo = RouterOf(form)->Panel_Router_Interfaces->CB_InterfaceType;
    combo->setFocus();
    combo->showPopup();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    // An open list is a window of its own: the key goes to the child that has its focus, or to the
    // list itself if none has.
    QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_F8);
    EXPECT_TRUE(PreviewForm->isVisible());

    // The preview is up from the first half; hidden here, it can show whether the menu lets F8
    // through.
    PreviewForm->hide();
    QApplication::setActiveWindow(form);
    // popup() returns at once, where exec() would wait for a choice, so the test can press keys
    // while the menu is open.
    form->PM_Configure->popup(form->mapToGlobal(QPoint(20, 60)));
    ASSERT_EQ(QApplication::activePopupWidget(), form->PM_Configure);
    QTest::keyClick(form->PM_Configure, Qt::Key_F8);
    QTest::keyClick(form->PM_Configure, Qt::Key_Q, kCtrl);
    EXPECT_FALSE(PreviewForm->isVisible());
    EXPECT_EQ(form->CloseRequest, "startup");
    // Closed by hand, since an open menu would go on taking the keyboard.
    form->PM_Configure->hide();
}

TEST_F(KeysTest, AClickIntoAnOctetThenTypingGivesTheTypedAddress) {
    struct Case {
        const char* what;
        std::function<IPAddressEdit*()> show;
        const char* start;
        int octet;
        const char* typed;
        const char* address;
    };
    const Case cases[] = {
        {"subnetting",
         [this] {
             form->SUBNETting1Click();
             return CalculatorOf<SubnetingPanel>(form, "SUBNETting1")->IPAddress;
         },
         "0.0.0.0", 0, "172.16.5.9", "172.16.5.9"},
        {"router",
         [this] {
             RunView(form, "Router1");
             return RouterOf(form)->Panel_Router_Interfaces->ConfigRouter_IP;
         },
         "10.1.2.3", 2, "7", "10.1.7.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IPAddressEdit* edit = c.show();
        edit->setText(QLatin1String(c.start));
        QLineEdit* field = edit->field(c.octet);
        // Right of the octet's digits, where a click leaves the caret beside them.
        QTest::mouseClick(field, Qt::LeftButton, {},
                          QPoint(field->width() - 3, field->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), field);
        // The click has to select the old digits so that typing replaces them. With just a caret
        // behind the 2, typing 7 would give 27.
        EXPECT_EQ(field->selectedText(), field->text());
        TypeAtKeyboard(QLatin1String(c.typed));
        EXPECT_EQ(edit->text(), c.address);
    }
}

TEST_F(KeysTest, TabLeavesTheSecurityMemosWhileCtrlTabStepsTheSectionAndPastesKeepTheirTabs) {
    RunView(form, "Router1");
    form->TabBar_DeviceSections->SelectTab(2);
    form->TabBar_DeviceSectionsClick();
    RouterSecurityPanel* security = RouterOf(form)->Panel_Router_Security;
    // The texts before any key, to show later that Tab moved the focus and put no tab character
    // into a memo.
    const QString first = security->Memo_Secu_1->toPlainText();
    const QString second = security->Memo_Secu_2->toPlainText();

    security->Memo_Secu_1->setFocus();
    PressAtKeyboard(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), security->Memo_Secu_2);
    // Qt's usual name for Shift+Tab is Backtab with the Shift modifier.
    PressAtKeyboard(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), security->Memo_Secu_1);
    EXPECT_EQ(security->Memo_Secu_1->toPlainText(), first);
    EXPECT_EQ(security->Memo_Secu_2->toPlainText(), second);

    // With Ctrl held the same key is the window's: the section goes from 2 to 3 and the memo stays
    // as it was.
    PressAtKeyboard(Qt::Key_Tab, kCtrl);
    EXPECT_EQ(RouterOf(form)->Section, 3);
    EXPECT_EQ(security->Memo_Secu_1->toPlainText(), first);

    form->TabBar_DeviceSections->SelectTab(2);
    form->TabBar_DeviceSectionsClick();
    security->Memo_Secu_1->setFocus();
    // The paste goes in at the caret, so with the caret at the end the result is the old text
    // followed by the pasted one.
    security->Memo_Secu_1->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("\n   banner\tmotd"));
    PressAtKeyboard(Qt::Key_V, kCtrl);
    EXPECT_EQ(security->Memo_Secu_1->toPlainText(), first + "\n   banner\tmotd");
}

TEST_F(KeysTest, AfterThePreviewShowsTheMainWindowsKeysStillWork) {
    RunView(form, "Router1");
    // Gives an octet field the keyboard, so F8 comes from a control inside the main window and not
    // from the window itself.
    RouterOf(form)->Panel_Router_Interfaces->ConfigRouter_IP->field(0)->setFocus();
    PressAtKeyboard(Qt::Key_F8);
    ASSERT_TRUE(PreviewForm->isVisible());
    // Where the window manager gave the preview the keyboard, its keys are the main window's.
    PressAtKeyboard(Qt::Key_S, kCtrlAlt);
    EXPECT_EQ(form->CurrentDevice, "switch");
    PressAtKeyboard(Qt::Key_Tab, kCtrl);
    EXPECT_EQ(SwitchOf(form)->Section, 1);
    // Cleared so that the count of one belongs to the F9 below.
    desktop.saveRequests.clear();
    PressAtKeyboard(Qt::Key_F9);
    EXPECT_EQ(desktop.saveRequests.size(), 1);
    EXPECT_FALSE(PreviewForm->isVisible());

    PressAtKeyboard(Qt::Key_F8);
    ASSERT_TRUE(PreviewForm->isVisible());
    // Makes the preview the active window outright, so that Ctrl+Q is pressed there whatever the
    // platform did when the preview appeared.
    QApplication::setActiveWindow(PreviewForm);
    PressAtKeyboard(Qt::Key_Q, kCtrl);
    EXPECT_EQ(form->CloseRequest, "close");
}
