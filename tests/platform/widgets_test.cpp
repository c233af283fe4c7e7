// Our stand-ins for platform components: the address edit, the labelled edit, the checked list,
// the scrolling text, the guard and the line files.
#include "platform/checked_list_view.h"
#include "platform/combo_value.h"
#include "platform/errors.h"
#include "platform/guard.h"
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/line_file.h"
#include "platform/scrolling_text.h"
#include "platform/system_settings.h"
#include "tests/support/recording_desktop.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(IPAddressEdit, TextValueAndChangeEvents) {
    IPAddressEdit edit;
    QSignalSpy changes(&edit, &IPAddressEdit::Changed);
    EXPECT_EQ(edit.text(), "0.0.0.0");
    EXPECT_EQ(edit.value(), 0u);
    edit.setOctets({255, 255, 240, 0});
    // The fourth octet was 0 already and stays 0, so it raises no event.
    EXPECT_EQ(changes.count(), 3) << "one event per octet whose value changed";
    EXPECT_EQ(edit.text(), "255.255.240.0");
    EXPECT_EQ(edit.value(), 0xFFFFF000u);
    QTest::keyClicks(edit.field(3), "7");
    EXPECT_EQ(edit.text(), "255.255.240.7");
    EXPECT_EQ(changes.count(), 4);
    edit.setText("10.1.2");
    // An octet missing from the text counts as 0.
    EXPECT_EQ(edit.text(), "10.1.2.0");
}

// A dot stands between each two octets, in the gap between their fields.
TEST(IPAddressEdit, DrawsADotBetweenTheOctets) {
    IPAddressEdit edit;
    edit.resize(150, 24);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    const QImage image = edit.grab().toImage();
    for (int i = 0; i < 3; ++i) {
        // QRect::right() is the last column inside the field, so one is added to reach the first
        // column of the gap. The loop below stops before the next field's left column, so the
        // digits of neither field are counted.
        const int left = edit.field(i)->geometry().right() + 1;
        const int right = edit.field(i + 1)->geometry().left();
        ASSERT_LT(left, right) << "no gap after octet " << i;
        int dark = 0;
        for (int x = left; x < right; ++x)
            for (int y = 0; y < image.height(); ++y)
                dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(dark, 0) << "no dot after octet " << i;
    }
}

TEST(IPAddressEdit, TypingMovesOnAndRefusesBadDigits) {
    IPAddressEdit edit;
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.field(0)->setFocus();
    edit.field(0)->selectAll();
    // Keys go where the focus is, as typing does.
    for (QChar c : QStringLiteral("192.168.1.300x"))
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    // The third digit of 192 and of 168 already moves the focus on, and the dot typed next must
    // not skip another octet. After the single 1 it is the dot that moves. In the last octet the
    // second 0 of 300 would go over 255 and is refused, as is the x, which leaves 30.
    EXPECT_EQ(edit.text(), "192.168.1.30");

    // After a click elsewhere, a dot moves on again.
    edit.field(0)->setFocus();
    edit.field(0)->selectAll();
    QTest::keyClicks(edit.field(0), "255");
    ASSERT_EQ(QApplication::focusWidget(), edit.field(1));
    // The full first octet has just moved the focus, and a dot typed at that moment would only
    // confirm the move. The click in another field ends that state, so the dot below leads from
    // field 2 to field 3.
    QTest::mouseClick(edit.field(2), Qt::LeftButton);
    edit.field(2)->setFocus();
    QTest::keyClick(edit.field(2), '.');
    EXPECT_EQ(QApplication::focusWidget(), edit.field(3));
}

TEST(LabeledEdit, ChangeFromCodeAndLabelClick) {
    LabeledEdit edit("Hostname:");
    QSignalSpy changes(&edit, &LabeledEdit::TextChanged);
    QSignalSpy clicks(&edit, &LabeledEdit::LabelClicked);
    edit.setText("R1");
    edit.setText("R1");
    // The second call sets the same text and raises nothing.
    EXPECT_EQ(changes.count(), 1);
    QTest::mouseClick(edit.EditLabel(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(CheckedListView, RowsChecksAndSelection) {
    CheckedListView list({"int", "IP", ""}, true);
    QSignalSpy checks(&list, &CheckedListView::RowCheckChanged);
    QSignalSpy selections(&list, &CheckedListView::RowSelected);
    list.AddRow({"a", "1"});
    list.AddRow({"b", "2", "x"}, true);
    // The row was added with two cells for three columns; the missing one reads as empty text.
    EXPECT_EQ(list.RowCells(0), (QStringList{"a", "1", ""}));
    EXPECT_EQ(list.CheckedRows(), (QList<QStringList>{{"b", "2", "x"}}));
    list.SetChecked(0, true);
    // Adding the second row already checked raised no event, so the one counted here comes from
    // SetChecked.
    EXPECT_EQ(checks.count(), 1) << "checking from code is a change";
    list.SelectRow(1);
    EXPECT_EQ(list.SelectedRow(), 1);
    list.SelectRow(0);
    // Moving the selection reports the row that loses it with false, then the row that gains it
    // with true. Selecting row 1 and then row 0 gives at least three events, so the last two can
    // be read below.
    ASSERT_GE(selections.count(), 3);
    EXPECT_EQ(selections.at(selections.count() - 2), (QList<QVariant>{1, false}));
    EXPECT_EQ(selections.last(), (QList<QVariant>{0, true}));
    EXPECT_EQ(list.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
}

TEST(ScrollingText, MovesOneStepAtATimeAndStartsAgain) {
    ScrollingText text;
    text.resize(200, 40);
    EXPECT_EQ(text.interval(), 15);
    EXPECT_FALSE(text.isActive()) << "a hidden panel stands still";
    text.show();
    EXPECT_TRUE(text.isActive());
    text.setActive(false);
    EXPECT_FALSE(text.isActive());
    text.setActive(true);
    EXPECT_TRUE(text.isActive());
    text.setLines({"enable", "configure terminal"});
    // The steps are called directly, with no events processed in between, so the offset is exactly
    // the number of calls.
    text.Step();
    text.Step();
    EXPECT_EQ(text.offset(), 2);
    int steps = 0;
    // The cap ends the loop if the offset never gets back to 0, so the test fails instead of
    // hanging.
    while (text.offset() != 0 && steps < 10000) {
        text.Step();
        ++steps;
    }
    EXPECT_LT(steps, 10000) << "after the last line it starts again";
    text.setLines({"x"});
    // New lines start from the top, wherever the old ones had got to.
    EXPECT_EQ(text.offset(), 0);
    EXPECT_EQ(text.lines(), QStringList{"x"});
}

TEST(ComboItemValue, AfterEqualsOrWithoutFirstCharacter) {
    // With an equals sign the value is everything behind it, including the blank, so callers get "
    // f0/3" and not "f0/3". Without one only the first character is dropped, whatever it is: "/24"
    // gives "24".
    EXPECT_EQ(ComboItemValue(QStringLiteral("SACL = Standard ACL")), " Standard ACL");
    EXPECT_EQ(ComboItemValue(QStringLiteral("FastEthernet 0/3 = f0/3")), " f0/3");
    EXPECT_EQ(ComboItemValue(QStringLiteral(" 56000")), "56000");
    EXPECT_EQ(ComboItemValue(QStringLiteral("/24")), "24");
    // A combo without items has no current text, and its value is empty.
    QComboBox none;
    EXPECT_EQ(ComboItemValue(&none), "");
}

TEST(Guard, ProgramErrorsGoToTheErrorBoxAndTheProgramGoesOn) {
    // The recorder is shared by all tests in the process, so errors left by earlier ones must go
    // before these are counted.
    Recorder().Clear();
    QWidget owner;
    QPushButton button(&owner);
    int after = 0;
    // GuardFn wraps the handler and catches what it throws, so the exception does not pass through
    // Qt's signal code, which is not made for that. The throw skips the increment, so after stays
    // 0. The second click shows that the button still works after the first error.
    QObject::connect(&button, &QPushButton::clicked, &owner, GuardFn(&owner, [&after] {
        throw ConversionError("'x' is not a valid integer value");
        ++after;
    }));
    button.click();
    button.click();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Recorder().errors, (QStringList{"'x' is not a valid integer value",
                                              "'x' is not a valid integer value"}));
}

TEST(LineFile, CrLfAfterEveryLineAndNoTruncationOnFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath("script.txt");
    WriteLinesFile(path, {"enable", " ", "", " *\t\tend", "größe"});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A blank line keeps its blank, an empty line is a bare CR LF and tabs stay as they are. The
    // last line is compared in the local 8-bit encoding, because its bytes depend on the system
    // the test runs on.
    EXPECT_EQ(file.readAll(), QByteArray("enable\r\n \r\n\r\n *\t\tend\r\n") +
                                  QString("größe").toLocal8Bit() + "\r\n");
    file.close();
    // An empty list still replaces the file, so nothing of the earlier lines remains.
    WriteLinesFile(path, {});
    EXPECT_EQ(QFile(path).size(), 0);
    // The writer does not create missing folders; it reports them with FileError.
    EXPECT_THROW(WriteLinesFile(dir.filePath("missing/folder/x.txt"), {"a"}), FileError);
}

TEST(SystemSettings, ShippedDefaultsUntilSet) {
    EXPECT_EQ(DefaultPassword(), "vardo");
    EXPECT_EQ(DefaultEncryptionKey(), "d4c7e2f90b");
    SetDefaultPassword("s3cret");
    EXPECT_EQ(DefaultPassword(), "s3cret");
    // The setting outlives this test, so the default is put back for the tests that follow in the
    // same process.
    SetDefaultPassword("vardo");
}
