#pragma once
// The router's sections through their real widgets: tabs clicked on the bar, interfaces added
// and checked as a user does, and the script read from the preview. The current directory is a
// temporary one while a test runs, since Add RP writes its trace file there.

#include "app/preview_form.h"
#include "devices/checked_list.h"
#include "devices/router/router_acls_panel.h"
#include "devices/router/router_interfaces_panel.h"
#include "devices/router/router_oth_panel.h"
#include "devices/router/router_routes_panel.h"
#include "devices/router/router_routing_protocols_panel.h"
#include "devices/router/router_security_panel.h"
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/line_file.h"
#include "platform/scrolling_text.h"
#include "platform/section_tab_bar.h"
#include "tests/support/app_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class RouterSections : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(workDir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
    }
    void TearDown() override {
        QDir::setCurrent(previousDir);
        AppFixture::TearDown();
    }

    RouterInterfacesPanel* interfaces() { return RouterOf(form)->Panel_Router_Interfaces; }
    RouterRoutingProtocolsPanel* rp() { return RouterOf(form)->Panel_Router_RoutingProtocols; }
    RouterACLsPanel* acls() { return RouterOf(form)->Panel_Router_ACLs; }
    RouterRoutesPanel* routes() { return RouterOf(form)->Panel_Routes; }
    RouterOTHPanel* oth() { return RouterOf(form)->Panel_OTH; }

    // Clicks a section tab on the bar.
    void ShowTab(int tab) {
        SectionTabBar* bar = form->TabBar_DeviceSections;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        ASSERT_EQ(bar->currentIndex(), tab);
    }
    static void TypeAddress(IPAddressEdit* edit, const QString& dotted) {
        const QStringList octets = dotted.split('.');
        for (int i = 0; i < 4; ++i)
            Retype(edit->field(i), octets.at(i));
    }
    static void Retype(LabeledEdit* edit, const QString& text) {
        AppFixture::Retype(edit->Edit(), text);
    }
    using AppFixture::Retype;
    // Saves the script through the Save button as fileName in the work folder and checks the one
    // save: the dialog asked once, the window keeps lines, the file holds them byte for byte and
    // is opened. bytes, when given, receives the file's bytes.
    void SaveScriptAs(const QString& fileName, const QStringList& lines,
                      QByteArray* bytes = nullptr) {
        const QString path = workDir.filePath(fileName);
        desktop.saveAnswers.push_back(path);
        Click(form->Button_Save);
        ASSERT_EQ(desktop.saveRequests.size(), 1);
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(form->ScriptLines, lines);
        const QByteArray content = saved.readAll();
        EXPECT_EQ(content, EncodeLines(lines));
        EXPECT_EQ(desktop.opened, QStringList{path});
        if (bytes)
            *bytes = content;
    }
    // Adds a router interface on the Interfaces tab and checks its row.
    void AddCheckedInterface(const QString& type, const QString& number, const QString& ip,
                             const QString& prefix) {
        ShowTab(0);
        Pick(interfaces()->CB_InterfaceType, type);
        Pick(interfaces()->CB_InterfaceNumber, number);
        TypeAddress(interfaces()->ConfigRouter_IP, ip);
        Pick(interfaces()->CB_ConfigRouter_SM, prefix);
        Click(interfaces()->Button_AddInterface);
        ClickCheckBox(interfaces()->LV_Interfaces, interfaces()->LV_Interfaces->RowCount() - 1);
    }
    // Checks a sample or added row of the router interface list on its own tab.
    void CheckInterface(int row) {
        ShowTab(0);
        CheckRow(interfaces()->LV_Interfaces, row);
    }
    static void CheckRow(CheckedList* list, int row, bool checked = true) {
        if (list->IsChecked(row) != checked)
            ClickCheckBox(list, row);
        ASSERT_EQ(list->IsChecked(row), checked);
    }
    static QStringList Items(const QComboBox* combo) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    static QStringList Rows(const CheckedList* list) {
        QStringList rows;
        for (const Checked<QStringList>& row : list->RowsWithChecks())
            rows << (row.checked ? "[x] " : "[ ] ") + row.row.join('|');
        return rows;
    }
    QStringList Preview() {
        Click(form->Button_Preview);
        return PreviewForm->Panel_Preview->lines();
    }
    // The router script's second half: after the separator that follows the VTY lines, before
    // the trailer's five lines.
    QStringList SecondHalf() {
        const QStringList lines = Preview();
        const int vty = int(lines.indexOf("   #     Telnet Pass for VTY "));
        EXPECT_GE(vty, 0);
        const int from =
            vty + 1 + int(RouterOf(form)->Panel_Router_Security->VTYLines().size()) + 1;
        return lines.mid(from, lines.size() - 5 - from);
    }

    QTemporaryDir workDir;
    QString previousDir;
};

// Whether expected appear in lines in this order, each after the one before it.
inline ::testing::AssertionResult InOrder(const QStringList& lines, const QStringList& expected) {
    qsizetype at = 0;
    for (const QString& line : expected) {
        const qsizetype found = lines.indexOf(line, at);
        if (found < 0)
            return ::testing::AssertionFailure()
                   << "\"" << line.toStdString() << "\" not found after line " << at << " in:\n"
                   << lines.join('\n').toStdString();
        at = found + 1;
    }
    return ::testing::AssertionSuccess();
}
