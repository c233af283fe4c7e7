// Pasted text in the one-line edits: a line break never reaches the edit's text, whether the
// paste comes by Ctrl+V, by the edit's paste or by code; a dotted address pasted into an octet of
// an address edit fills the four octets.
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/single_line_validator.h"
#include "tests/support/recording_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void PasteByKeys(QWidget* target, const QString& clip) {
    QGuiApplication::clipboard()->setText(clip);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

TEST(SingleLineEdit, APastedLineBreakBecomesABlankInALabeledEdit) {
    LabeledEdit edit(QStringLiteral("Hostname:"));
    edit.show();
    QStringList changes;
    QObject::connect(&edit, &LabeledEdit::TextChanged, &edit,
                     [&](const QString& text) { changes << text; });
    PasteByKeys(edit.Edit(), QStringLiteral("R1\nenable password x"));
    EXPECT_EQ(edit.text(), "R1 enable password x");
    // The change handler sees only the one line.
    EXPECT_EQ(changes, QStringList({"R1 enable password x"}));

    edit.Edit()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb\rc"));
    edit.Edit()->paste();
    EXPECT_EQ(edit.text(), "a b c");

    edit.setText(QStringLiteral("x\ny"));
    EXPECT_EQ(edit.text(), "x y");
}

TEST(SingleLineEdit, APlainEditKeepsItsOwnValidator) {
    QLineEdit edit;
    edit.setValidator(new QIntValidator(0, 999, &edit));
    KeepSingleLine(&edit);
    KeepSingleLine(&edit); // once is enough
    edit.show();
    PasteByKeys(&edit, QStringLiteral("12\n"));
    EXPECT_EQ(edit.text(), "") << "\"12 \" is no number, so the paste is refused";
    PasteByKeys(&edit, QStringLiteral("12"));
    EXPECT_EQ(edit.text(), "12");
    PasteByKeys(&edit, QStringLiteral("x"));
    EXPECT_EQ(edit.text(), "12");
}

TEST(IPAddressEditPaste, ADottedAddressFillsTheFourOctets) {
    struct Case {
        const char* clip;
        int field;
        const char* text;
    };
    const Case cases[] = {
        {"10.1.2.3", 0, "10.1.2.3"},
        {"10.1.2.3", 2, "10.1.2.3"},
        {"  address 192.168.5.1/24\n", 1, "192.168.5.1"},
        {"300.1.2.999", 3, "255.1.2.255"},
        {"0010.01.2.3", 0, "10.1.2.3"},
    };
    for (const Case& c : cases) {
        IPAddressEdit edit;
        edit.show();
        QSignalSpy changed(&edit, &IPAddressEdit::Changed);
        PasteByKeys(edit.field(c.field), QString::fromLatin1(c.clip));
        EXPECT_EQ(edit.text(), c.text) << c.clip;
        EXPECT_GT(changed.count(), 0) << c.clip;
    }
}

TEST(IPAddressEditPaste, TextWithoutAnAddressLeavesTheEditAsItWas) {
    const char* const clips[] = {"hello", "10.1.2", "1.2.3.x", "10,1,2,3"};
    for (const char* clip : clips) {
        IPAddressEdit edit;
        edit.setText(QStringLiteral("1.2.3.4"));
        edit.show();
        PasteByKeys(edit.field(1), QString::fromLatin1(clip));
        EXPECT_EQ(edit.text(), "1.2.3.4") << clip;
    }
    // Digits of one octet go into that octet, as the field always took them.
    IPAddressEdit edit;
    edit.show();
    edit.field(2)->selectAll();
    PasteByKeys(edit.field(2), QStringLiteral("42"));
    EXPECT_EQ(edit.text(), "0.0.42.0");
}

// A one-line edit holds at most kLineMaxChars: a 1 MB paste is cut to that and the cut told once,
// by Ctrl+V and by code alike; an edit of its own short limit keeps it.
TEST(SingleLineEdit, AMegabytePasteIsCutToTheLimitAndToldOnce) {
    auto recorder = std::make_unique<RecordingDesktop>();
    RecordingDesktop* desktop = recorder.get();
    auto previous = InstallDesktop(std::move(recorder));
    {
        LabeledEdit edit(QStringLiteral("Hostname:"));
        edit.setObjectName("LE_Long");
        edit.show();
        edit.setText("R1");
        edit.Edit()->end(false);
        PasteByKeys(edit.Edit(), QString(1 << 20, QLatin1Char('h')) + "\nx");
        QCoreApplication::processEvents();
        EXPECT_EQ(edit.text().size(), kLineMaxChars);
        EXPECT_TRUE(edit.text().startsWith("R1hhh"));
        ASSERT_EQ(desktop->errors.size(), 1);
        EXPECT_TRUE(desktop->errors.at(0).contains("LE_Long"))
            << desktop->errors.at(0).toStdString();
        QTest::keyClicks(edit.Edit(), "more");
        edit.setText(QString(1 << 20, QLatin1Char('s')));
        QCoreApplication::processEvents();
        EXPECT_EQ(edit.text(), QString(kLineMaxChars, QLatin1Char('s')));
        EXPECT_EQ(desktop->errors.size(), 1);

        QLineEdit octet;
        octet.setMaxLength(3);
        KeepSingleLine(&octet);
        EXPECT_EQ(octet.maxLength(), 3);
    }
    InstallDesktop(std::move(previous));
}
