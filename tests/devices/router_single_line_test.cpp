// A script line is one line: text pasted with line breaks into the router's one-line edits
// reaches the script as one line; and the trace file of Add RP is never written through a file
// or link already standing under its name.
#include "devices/hostname_controls.h"
#include "platform/system_settings.h"
#include "platform/time_stamp.h"
#include "tests/devices/router_sections_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace {

// Feeds texts holding line breaks to the router's one-line edits and follows them to where they
// end up: the edit, the saved file's bytes and the security memo. PasteOver sends a text through
// the clipboard and the keyboard, while the default password arrives through the setting read at a
// restart. The last test puts a link under the trace file's name before Add RP runs; TraceName
// works that name out from the desktop's clock, so the clock must give one stamp before and after
// the click.
class RouterSingleLine : public RouterSections {
protected:
    // Pastes clip over the whole text of the edit by Ctrl+V, as a user does.
    static void PasteOver(LabeledEdit* edit, const QString& clip) {
        QGuiApplication::clipboard()->setText(clip);
        edit->Edit()->setFocus();
        edit->Edit()->selectAll();
        QTest::keyClick(edit->Edit(), Qt::Key_V, Qt::ControlModifier);
    }
    QString TraceName() {
        QString stamp;
        TimeStamp(1, Desktop().Now(), stamp);
        return "getIGRPNet_" + stamp + ".txt";
    }
};

} // namespace

TEST_F(RouterSingleLine, EveryOneLineEditOfTheRouterTakesAPastedLineBreakAsABlank) {
    RouterInterfacesPanel* i = interfaces();
    struct Case {
        const char* what;
        int tab;
        // Null for edits that show without a protocol; the protocol combo is then left as it is.
        const char* protocol; // the protocol whose group shows the edit
        LabeledEdit* edit;
    };
    // LE_RP_Number stands here twice because one edit serves both EIGRP and OSPF.
    const Case cases[] = {
        {"hostname", 0, nullptr, i->Hostname_Router->Edit()},
        {"description", 0, nullptr, i->LE_Description},
        {"AS number", 1, " EIGRP", rp()->LE_RP_Number},
        {"OSPF number", 1, " OSPF", rp()->LE_RP_Number},
        {"area", 1, " OSPF", rp()->LE_Area},
        {"variance", 1, " IGRP", rp()->LE_IGRP_Variance},
        {"metric", 1, " IGRP", rp()->LE_IGRP_Metric},
        {"enable secret", 2, nullptr, RouterOf(form)->Panel_Router_Security->LE_EnableSecret},
        {"ACL number", 3, nullptr, acls()->LE_ACLNumber},
    };
    for (const Case& c : cases) {
        ShowTab(c.tab);
        if (c.protocol)
            Pick(rp()->CB_RPs, c.protocol);
        // A hidden or disabled edit would take neither focus nor Ctrl+V, so this tells a wrong tab
        // or protocol from a failed paste.
        ASSERT_TRUE(c.edit->isVisible() && c.edit->isEnabled()) << c.what;
        // The text has both kinds of break: "\n" after 10 and "\r\n" before end. Each becomes one
        // blank, so the pair "\r\n" must not give two.
        PasteOver(c.edit, "10\nenable password x\r\nend");
        EXPECT_EQ(c.edit->text(), "10 enable password x end") << c.what;
    }
}

TEST_F(RouterSingleLine, APastedHostnameIsOneScriptLineInTheSavedFile) {
    ShowTab(0);
    PasteOver(interfaces()->Hostname_Router->Edit(), "R1\nenable password x");
    Click(interfaces()->Hostname_Router->EnableBox());
    const QString path = FolderFile("r1.txt");
    desktop.saveAnswers.push_back(path);
    Click(form->Button_Save);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The line endings on both sides show that the hostname and the pasted rest form one whole
    // line.
    EXPECT_TRUE(bytes.contains("\r\n   hostname R1 enable password x\r\n")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("\nenable password x")) << bytes.constData();
}

TEST_F(RouterSingleLine, ADefaultPasswordWithALineBreakIsOneLineInTheEditAndTheMemo) {
    SetDefaultPassword("vardo\nenable password x");
    Restart();
    // The section reads the setting when it is made.
    RouterSecurityPanel* security = RouterOf(form)->Panel_Router_Security;
    // Put back before the checks; the panel made by the restart keeps the text it has already
    // read.
    SetDefaultPassword("vardo");
    EXPECT_EQ(security->LE_EnableSecret->text(), "vardo enable password x");
    EXPECT_TRUE(
        security->Memo_Secu_2->toPlainText().contains("      password vardo enable password x\n"));
}

TEST_F(RouterSingleLine, ATraceNameTakenByALinkIsNotWrittenThroughAndThePassKeepsItsRows) {
    AddCheckedInterface("FastEthernet", "0/0", "192.168.5.1", "/24");
    ShowTab(1);
    const QString victim = QDir(workDir.path()).filePath("someone_elses.txt");
    {
        // The block closes the file, so its bytes are on disk before the link is made and the pass
        // runs.
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious\n");
    }
    ASSERT_TRUE(QFile::link(victim, QDir(workDir.path()).filePath(TraceName())));
    Pick(rp()->CB_RPs, " IGRP");
    Click(rp()->Button_AddRP);
    ASSERT_EQ(desktop.errors.size(), 1);
    EXPECT_TRUE(desktop.errors.at(0).contains(TraceName())) << desktop.errors.at(0).toStdString();
    EXPECT_TRUE(desktop.errors.at(0).contains("exists already"))
        << desktop.errors.at(0).toStdString();
    // Read through its own name: the bytes are unchanged, and the next check shows that the link
    // was not replaced by a file either.
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "precious\n");
    EXPECT_TRUE(QFileInfo(QDir(workDir.path()).filePath(TraceName())).isSymLink());
    // The trace file's failure costs one error message only; the pass still adds its rows and sets
    // IGRPAdded.
    EXPECT_EQ(rp()->LV_RPs->RowCount(), 5) << "header, network and the three metric rows";
    EXPECT_TRUE(rp()->Figures.IGRPAdded);
}
