// The validating numeric edit: allowed characters, length limit, the integer format's signs,
// the range applied on leaving and on paste, and no line breaks or control characters.
#include "platform/validating_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An edit in a window of its own with a second edit to take the focus.
struct EditWindow {
    // The range is always 0 to 255 when one is asked for. The focus starts in the edit, so typing
    // can begin at once and Leave causes a real loss of focus.
    explicit EditWindow(ValidatingEdit::Format format, const QString& allowed, int maxLength,
                        bool range) {
        edit = new ValidatingEdit(format, allowed, &window);
        edit->setMaxLength(maxLength);
        if (range)
            edit->SetRange(0, 255);
        edit->setGeometry(0, 0, 100, 22);
        other = new QLineEdit(&window);
        other->setGeometry(0, 30, 100, 22);
        window.show();
        // Qt gives the keyboard focus only within the active window, so this comes before
        // setFocus.
        QApplication::setActiveWindow(&window);
        edit->setFocus();
    }
    void Leave() { other->setFocus(); }

    QWidget window;
    // Both edits are children of the window, which deletes them; the pointers are valid as long as
    // this struct lives.
    ValidatingEdit* edit;
    QLineEdit* other;
};

// Up to eight binary digits and no range, so the text is never treated as a number to be limited.
std::unique_ptr<EditWindow> Binary() {
    return std::make_unique<EditWindow>(ValidatingEdit::Format::Binary, "01", 8, false);
}

// Up to three characters, limited to 0 to 255. The signs are not among the allowed characters
// given here; the integer format adds them itself.
std::unique_ptr<EditWindow> Decimal() {
    return std::make_unique<EditWindow>(ValidatingEdit::Format::Integer, "01234567890", 3, true);
}

} // namespace

TEST(ValidatingEdit, TypingKeepsOnlyTheCharactersOfTheFormatUpToTheLimit) {
    struct Case {
        bool binary;
        const char* typed;
        const char* kept;
    };
    // A refused key is dropped and typing goes on: "1020a1 1" loses the 2, the a and the blank and
    // leaves "10011". In the integer format a sign that repeats the one before it is refused, so
    // "--5" gives "-5", but "+-5" and "5-5" stay as typed. The fourth digit of "1234" meets the
    // limit of three.
    for (const Case& c :
         {Case{true, "1020a1 1", "10011"}, Case{true, "111111111", "11111111"},
          Case{true, "+1-0", "10"}, Case{false, "1234", "123"}, Case{false, "a5.6", "56"},
          Case{false, "+-5", "+-5"}, Case{false, "--5", "-5"}, Case{false, "++", "+"},
          Case{false, "5-5", "5-5"}, Case{false, " 7", "7"}}) {
        SCOPED_TRACE(c.typed);
        auto w = c.binary ? Binary() : Decimal();
        QTest::keyClicks(w->edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->edit->text(), c.kept);
    }
}

TEST(ValidatingEdit, EveryKeystrokeRaisesTheChangeAndCodeOnlyARealChange) {
    auto w = Decimal();
    QSignalSpy changes(w->edit, &QLineEdit::textChanged);
    QTest::keyClicks(w->edit, "300");
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(w->edit->text(), "300") << "the range waits for the edit to be left";
    // Setting the text the edit already shows raises no signal, so the count stays at 3 until "0"
    // really changes it.
    w->edit->setText("300");
    EXPECT_EQ(changes.count(), 3);
    w->edit->setText("0");
    EXPECT_EQ(changes.count(), 4);
}

TEST(ValidatingEdit, LeavingAppliesTheRangeAndShowsThePlainNumber) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Text that reads as a number is limited and rewritten: 300 becomes 255, -5 becomes 0 and 007
    // becomes 7. Text that is no number, such as a lone sign, "1-2" or nothing at all, is left
    // alone.
    for (const Case& c : {Case{"300", "255"}, Case{"255", "255"}, Case{"-5", "0"}, Case{"+7", "7"},
                          Case{"007", "7"}, Case{"-0", "0"}, Case{"-", "-"}, Case{"+", "+"},
                          Case{"", ""}, Case{"1-2", "1-2"}, Case{"5+", "5+"}}) {
        SCOPED_TRACE(c.typed);
        auto w = Decimal();
        QTest::keyClicks(w->edit, QString::fromLatin1(c.typed));
        // The spy starts after the typing, so it counts only what leaving the edit does: one
        // change if the text is rewritten, none if it stays.
        QSignalSpy changes(w->edit, &QLineEdit::textChanged);
        w->Leave();
        EXPECT_EQ(w->edit->text(), c.shown);
        EXPECT_EQ(changes.count(), QString::fromLatin1(c.typed) == c.shown ? 0 : 1);
    }
}

TEST(ValidatingEdit, AnEditWithoutARangeKeepsItsTextOnLeaving) {
    auto w = Binary();
    // Rewriting this as a plain number would drop the five leading zeros.
    QTest::keyClicks(w->edit, "00000101");
    w->Leave();
    EXPECT_EQ(w->edit->text(), "00000101");
}

TEST(ValidatingEdit, PasteKeepsTheTakenCharactersAndAppliesTheRange) {
    struct Case {
        bool binary;
        const char* before;
        const char* pasted;
        const char* after;
    };
    // Unlike typing, a paste applies the range at once: "3\n0a0" loses the line break and the
    // letter, becomes 300 and ends as 255. The length limit holds too: nine ones pasted after a
    // "1" stop at eight characters in all.
    for (const Case& c :
         {Case{false, "", "3\n0a0", "255"}, Case{false, "", "12", "12"},
          Case{false, "", "1\r\n2\t3 4", "123"}, Case{false, "", "-9", "0"},
          Case{false, "-", "-5", "0"}, Case{false, "", "98765", "255"},
          Case{true, "", "1 0\t1\r\n2", "101"}, Case{true, "1", "111111111", "11111111"}}) {
        SCOPED_TRACE(c.pasted);
        auto w = c.binary ? Binary() : Decimal();
        QTest::keyClicks(w->edit, QString::fromLatin1(c.before));
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keySequence(w->edit, QKeySequence::Paste);
        EXPECT_EQ(w->edit->text(), c.after);
        EXPECT_FALSE(w->edit->text().contains('\n'));
    }
}

TEST(ValidatingEdit, PasteReplacesTheSelection) {
    auto w = Decimal();
    w->edit->setText("123");
    // The selection is the 2 of "123". The x is dropped, the 9 takes the place of the 2, and the
    // caret ends up behind the 9, at position 2.
    w->edit->setSelection(1, 1);
    w->edit->PasteText("9x");
    EXPECT_EQ(w->edit->text(), "193");
    EXPECT_EQ(w->edit->cursorPosition(), 2);
}

TEST(ValidatingEdit, TheContextMenusPasteGoesThroughTheSameRule) {
    auto w = Decimal();
    QApplication::clipboard()->setText("4\n00");
    // Sending the event straight to the edit opens its menu without a real right click; the menu
    // is then found as the active popup.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            w->edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w->edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    // The item is looked up by part of its text, because a menu text can also hold a mnemonic mark
    // and a shortcut.
    for (QAction* action : menu->actions())
        if (action->text().contains("Paste"))
            paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    // "4\n00" loses its line break and becomes 400, which the range brings down to 255. A paste
    // that went round PasteText's rule would not end here.
    EXPECT_EQ(w->edit->text(), "255");
}

TEST(ValidatingEdit, LineBreaksAndControlCharactersNeverEnter) {
    auto w = Decimal();
    // Text put in by insert is refused as a whole, not filtered as a paste is: "1\n2" leaves the
    // edit empty instead of giving "12".
    w->edit->insert("1\n2");
    EXPECT_EQ(w->edit->text(), "");
    w->edit->insert(QString(QChar(0x07)) + "1");
    EXPECT_EQ(w->edit->text(), "");
    QTest::keyClick(w->edit, Qt::Key_Return);
    QTest::keyClick(w->edit, Qt::Key_Tab);
    EXPECT_EQ(w->edit->text(), "");
    EXPECT_FALSE(w->edit->Accepts("1\t"));
    EXPECT_TRUE(w->edit->Accepts("+1-"));
}

TEST(ValidatingEdit, AReadOnlyEditTakesNoPaste) {
    auto w = Binary();
    w->edit->setText("0");
    w->edit->setReadOnly(true);
    // If the paste were taken, the text would no longer be the single "0".
    w->edit->PasteText("1");
    EXPECT_EQ(w->edit->text(), "0");
}

TEST(ValidatingEdit, KeyDownIsRaisedForEveryKey) {
    auto w = Binary();
    QSignalSpy keys(w->edit, &ValidatingEdit::KeyDown);
    // The x is not a binary digit and never reaches the text, yet its key press is reported like
    // that of the 1.
    QTest::keyClicks(w->edit, "1x");
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.at(1).at(0).toInt(), int(Qt::Key_X));
}

// The click that brings the focus in selects the digits, so typing replaces the "0" instead of
// joining it; a second click places the caret, so one digit can still be changed.
TEST(ValidatingEdit, TheClickThatBringsTheFocusSelectsTheDigits) {
    auto w = Decimal();
    w->edit->setText("0");
    // The edit has had the focus since the window was made, so it must lose it before a click can
    // bring it in.
    w->Leave();
    QTest::mouseClick(w->edit, Qt::LeftButton, {}, QPoint(90, 11));
    ASSERT_TRUE(w->edit->hasFocus());
    QTest::keyClicks(w->edit, "192");
    EXPECT_EQ(w->edit->text(), "192");
    // The point lies near the right end of the 100 pixel wide edit, beyond the three digits, so
    // the caret lands after the last one and Backspace turns 192 into 19.
    QTest::mouseClick(w->edit, Qt::LeftButton, {}, QPoint(90, 11));
    EXPECT_FALSE(w->edit->hasSelectedText());
    QTest::keyClick(w->edit, Qt::Key_Backspace);
    EXPECT_EQ(w->edit->text(), "19");
}
