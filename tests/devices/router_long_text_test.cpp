// Text of any length in the router's Security section: a 1 MB paste into a memo and a 1 MB
// default password are held to the limit, told once, and leave the window answering.
#include "platform/memo_limit.h"
#include "platform/system_settings.h"
#include "tests/devices/router_sections_fixture.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace {

class RouterLongText : public RouterSections {
protected:
    RouterSecurityPanel* security() { return RouterOf(form)->Panel_Router_Security; }
};

QString Megabyte() {
    return QString(1 << 20, QLatin1Char('k'));
}

} // namespace

TEST_F(RouterLongText, AMegabytePastedIntoAMemoIsCutToTheLimitAndToldOnce) {
    ShowTab(2);
    for (QPlainTextEdit* memo : {security()->Memo_Secu_1, security()->Memo_Secu_2}) {
        desktop.errors.clear();
        const QString before = memo->toPlainText();
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(Megabyte());
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        const QString text = memo->toPlainText();
        EXPECT_EQ(text.size(), kMemoMaxChars) << memo->objectName();
        EXPECT_TRUE(text.startsWith(before)) << "the memo's own lines stay";
        ASSERT_EQ(desktop.errors.size(), 1) << desktop.errors.join("\n");
        EXPECT_TRUE(desktop.errors[0].contains(memo->objectName())) << desktop.errors[0];
        // Typing on at the limit changes nothing and is not told again.
        QTest::keyClicks(memo, "xyz");
        QCoreApplication::processEvents();
        EXPECT_EQ(memo->toPlainText(), text);
        EXPECT_EQ(desktop.errors.size(), 1);
        // The line wraps anywhere on screen, and stays one line of the script.
        EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAnywhere);
    }
    EXPECT_EQ(security()->VTYLines().size(), 4);
    EXPECT_EQ(security()->VTYLines().last().size(),
              kMemoMaxChars - security()->VTYLines().mid(0, 3).join("\n").size() - 1);
    // Emptied of the long run, the memo wraps at words again.
    security()->Memo_Secu_1->setPlainText("   line con 0");
    EXPECT_NE(security()->Memo_Secu_1->wordWrapMode(), QTextOption::WrapAnywhere);
}

TEST_F(RouterLongText, AMegabyteDefaultPasswordIsHeldToTheLimit) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString settings = SettingsFilePath();
    QDir().mkpath(QFileInfo(settings).absolutePath());
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[defaults]\npassword=" + Megabyte().toLatin1() + "\n");
    file.close();
    ShowTab(2);
    QCoreApplication::processEvents();
    qputenv("HOME", previousHome);
    EXPECT_TRUE(security()->EnableSecret() == QString(kSettingMaxChars, QLatin1Char('k')))
        << security()->EnableSecret().size();
    EXPECT_LE(security()->Memo_Secu_2->toPlainText().size(), kMemoMaxChars);
    EXPECT_TRUE(security()->VTYLines().at(2).startsWith("      password kkk"));
    // The cut setting is told once, though the panel read it twice.
    EXPECT_EQ(desktop.errors.filter("defaults/password").size(), 1) << desktop.errors.join("\n");
}
