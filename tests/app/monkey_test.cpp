// A monkey run of the whole program: with a fixed seed, random clicks, key presses (the view
// keys, F8, F9 and the section keys included), typed and pasted texts, combo picks, list checks
// and Deletes across every view, with the save dialogs answered. After every step the program
// holds together: exactly one view panel is shown and enabled, and in a device view the tab, the
// panel and the header agree. At the end every file it saved is registered and holds one script
// line per line. NOSKA_MONKEY_SEED and NOSKA_MONKEY_STEPS set the seed and the number of steps.

#include "app/saved_files_panel.h"
#include "devices/checked_list.h"
#include "platform/checked_list_view.h"
#include "platform/owner_drawn_menu.h"
#include "platform/section_tab_bar.h"
#include "tests/support/app_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <random>

namespace {

int EnvNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Types text as the keyboard does; characters QTest has no key for arrive as key events that
// carry only their text, as an input method delivers them.
void TypeChars(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The offscreen platform cannot raise windows and says so each time the preview is shown.
QtMessageHandler gOtherMessages = nullptr;
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise")))
        return;
    if (gOtherMessages)
        gOtherMessages(type, context, message);
}

class Monkey : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        gOtherMessages = qInstallMessageHandler(QuietRaise);
        // The routing-protocol trace lands in the current folder.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        rng.seed(quint32(EnvNumber("NOSKA_MONKEY_SEED", 1)));
        // Every save dialog is answered: mostly a new file of the folder, sometimes a cancel,
        // sometimes a name the register cannot hold.
        desktop.whileSaveDialogOpen = [this](const SaveFileRequest&) {
            const int pick = Below(10);
            if (pick == 0)
                desktop.saveAnswers.push_back(std::nullopt);
            else if (pick == 1)
                desktop.saveAnswers.push_back(FolderFile(QStringLiteral("odd|name.txt")));
            else
                desktop.saveAnswers.push_back(
                    FolderFile(QStringLiteral("saved_%1.txt").arg(Below(6))));
        };
    }

    int Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }

    template <class W> QList<W*> Shown() const {
        QList<W*> shown;
        for (W* w : form->findChildren<W*>())
            if (w->isVisible() && w->isEnabled() && w->window() == form)
                shown << w;
        return shown;
    }

    template <class T> T* Any(const QList<T*>& items) {
        return items.isEmpty() ? nullptr : items.at(Below(int(items.size())));
    }

    QString RandomText() {
        static const QStringList pieces = {
            QStringLiteral("0"),    QStringLiteral("7"),          QStringLiteral("255"),
            QStringLiteral("300"),  QStringLiteral("-"),          QStringLiteral("+"),
            QStringLiteral("."),    QStringLiteral("10.1.2.3"),   QStringLiteral("abc"),
            QStringLiteral("R1"),   QStringLiteral(" "),          QStringLiteral("\n"),
            QStringLiteral("\r\n"), QStringLiteral("|"),          QStringLiteral("é€"),
            QStringLiteral("\t"),   QStringLiteral("99999999999")};
        QString text;
        const int parts = 1 + Below(5);
        for (int i = 0; i < parts; ++i)
            text += pieces.at(Below(int(pieces.size())));
        if (Below(40) == 0)
            text += QString(2000, QLatin1Char('x'));
        return text;
    }

    void PressKey() {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        static const Key keys[] = {
            {Qt::Key_R, ctrlAlt},
            {Qt::Key_A, ctrlAlt},
            {Qt::Key_S, ctrlAlt},
            {Qt::Key_V, ctrlAlt},
            {Qt::Key_1, Qt::ControlModifier},
            {Qt::Key_2, Qt::ControlModifier},
            {Qt::Key_3, Qt::ControlModifier},
            {Qt::Key_F8, Qt::NoModifier},
            {Qt::Key_F9, Qt::NoModifier},
            {Qt::Key_Tab, Qt::ControlModifier},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Tab, Qt::NoModifier},
        };
        const Key& k = keys[Below(int(std::size(keys)))];
        Press(k.key, k.modifiers);
    }

    void ClickButton() {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : Shown<QAbstractButton>()) {
            // The tool buttons open their menus modally and the caption buttons close,
            // minimise or show the modal About box; the menus' items run below.
            if (qobject_cast<QToolButton*>(b) || b == form->xButton || b == form->xminButton ||
                b == form->aButton)
                continue;
            buttons << b;
        }
        if (QAbstractButton* b = Any(buttons))
            Click(b);
    }

    void PickCombo() {
        QComboBox* combo = Any(Shown<QComboBox>());
        if (!combo || combo->count() == 0)
            return;
        Pick(combo, combo->itemText(Below(combo->count())));
        QApplication::processEvents();
    }

    void TypeOrPaste() {
        QList<QLineEdit*> edits;
        for (QLineEdit* e : Shown<QLineEdit>())
            if (!e->isReadOnly())
                edits << e;
        QLineEdit* edit = Any(edits);
        if (!edit)
            return;
        const QString text = RandomText();
        edit->setFocus();
        if (Below(3) == 0) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            if (Below(2) == 0)
                edit->selectAll();
            // Line breaks typed as keys are Enter presses.
            QString typed = text;
            typed.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            TypeChars(edit, typed.left(200));
        }
    }

    void TypeMemo() {
        QPlainTextEdit* memo = Any(Shown<QPlainTextEdit>());
        if (!memo)
            return;
        memo->setFocus();
        TypeChars(memo, RandomText().left(100));
    }

    void UseList() {
        CheckedListView* list = Any(Shown<CheckedListView>());
        if (!list || list->RowCount() == 0)
            return;
        const int row = Below(list->RowCount());
        if (list->HasCheckBoxes() && Below(2) == 0) {
            ClickCheckBox(list, row);
            return;
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowRect(list, row).center());
        auto* checked = qobject_cast<CheckedList*>(list);
        if (checked && checked->DeleteItem() && checked->DeleteItem()->isEnabled() && Below(2) == 0)
            checked->DeleteItem()->trigger();
    }

    void ClickTab() {
        SectionTabBar* bar = form->TabBar_DeviceSections;
        if (!bar->isVisible())
            return;
        const int tab = Below(bar->count());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }

    void RunMenuItem() {
        QList<QAction*> items;
        for (QMenu* menu :
             {static_cast<QMenu*>(form->PM_Configure), static_cast<QMenu*>(form->PM_Calculator)})
            for (QAction* action : menu->actions())
                if (action->isVisible() && action->isEnabled())
                    items << action;
        if (QAction* action = Any(items))
            action->trigger();
    }

    void Step() {
        // The user comes back to the main window after the preview took the focus.
        if (!form->isActiveWindow())
            QApplication::setActiveWindow(form);
        switch (Below(9)) {
        case 0:
            PressKey();
            break;
        case 1:
        case 2:
            ClickButton();
            break;
        case 3:
            PickCombo();
            break;
        case 4:
        case 5:
            TypeOrPaste();
            break;
        case 6:
            UseList();
            break;
        case 7:
            Below(2) ? ClickTab() : TypeMemo();
            break;
        default:
            RunMenuItem();
            break;
        }
        // No close is asked for, so the close timer may tick at will.
        QApplication::processEvents();
    }

    // Exactly one view panel shown and enabled; in a device view, the tab shown, the panel
    // and the header belong to the same section.
    void ExpectWhole(int step) {
        ASSERT_TRUE(form->isVisible()) << "step " << step;
        QList<QWidget*> shown;
        for (QWidget* panel : form->ViewPanels())
            if (panel->isVisible() && panel->isEnabled())
                shown << panel;
        ASSERT_EQ(shown.size(), 1) << "step " << step;
        if (!form->DeviceMode)
            return;
        const DeviceDescription* device = form->FindDevice(form->CurrentDevice);
        ASSERT_NE(device, nullptr) << "step " << step;
        const int tab = form->TabBar_DeviceSections->currentIndex();
        ASSERT_EQ(tab, device->Section) << "step " << step;
        ASSERT_EQ(shown.front(), device->Sections.value(tab).panel) << "step " << step;
        ASSERT_EQ(form->Label_Header->text(), device->Sections.value(tab).header)
            << "step " << step;
    }

    void TearDown() override {
        qInstallMessageHandler(gOtherMessages);
        QDir::setCurrent(previousFolder);
        AppFixture::TearDown();
    }

    std::mt19937 rng;
    QString previousFolder;
};

TEST_F(Monkey, RandomUseKeepsTheProgramWholeAndEverySavedFileRegistered) {
    const int steps = EnvNumber("NOSKA_MONKEY_STEPS", 2000);
    for (int step = 0; step < steps; ++step) {
        Step();
        ExpectWhole(step);
        if (HasFatalFailure())
            return;
    }

    int rows = 0;
    for (CheckedListView* list : form->findChildren<CheckedListView*>())
        rows += list->RowCount();
    std::printf("monkey: %d steps, %d rows in the lists, %d files saved, %d warnings, %d errors\n",
                steps, rows, int(desktop.opened.size()), int(desktop.warnings.size()),
                int(desktop.errors.size()));

    QStringList registered;
    for (const SavedFileEntry& entry : form->SavedFiles->Entries())
        registered << entry.path;
    for (const QString& path : desktop.opened) {
        EXPECT_TRUE(registered.contains(path)) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << path.toStdString();
        for (const QByteArray& line : bytes.split('\n')) {
            if (line.isEmpty())
                continue;
            EXPECT_TRUE(line.endsWith('\r')) << path.toStdString();
            EXPECT_FALSE(line.chopped(1).contains('\r')) << path.toStdString();
        }
    }
}

} // namespace
