// The subnetting calculator and the fixed-prefix panel through their widgets in the main
// window: start state, choices, listings, refusals, the report and its save.
#include "app/saved_files_panel.h"
#include "app/saved_files_view.h"
#include "calculators/subnet_list_view.h"
#include "calculators/subneting_panel.h"
#include "calculators/vlsm_panel.h"
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/line_file.h"
#include "platform/time_stamp.h"
#include "tests/core/subnet_report_expectation.h"
#include "tests/support/app_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Works the two subnetting panels as a user would: picks a class and a prefix from the drop-down
// lists, types an address, asks for the subnets and reads back rows and figures. List joins these
// steps and Figures collects the result fields. Warnings, errors, save requests and opened files
// are read from desktop, where a path in saveAnswers answers a save dialog and an empty queue
// stands for Cancel. VLSMPanelTest extends the first fixture, so both panels live in one form and
// can be checked for leaving each other alone.
QStringList ComboItems(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out.push_back(combo->itemText(i));
    return out;
}

// Both ends are included: from 24 the list runs from "/24" to "/32", nine items.
QStringList PrefixItems(int from) {
    QStringList out;
    for (int p = from; p <= 32; ++p)
        out.push_back(QStringLiteral("/%1").arg(p));
    return out;
}

class SubnetPanelsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Press(Qt::Key_3, Qt::ControlModifier);
        panel = CalculatorOf<SubnetingPanel>(form, "SUBNETting1");
        ASSERT_TRUE(panel->isVisible());
    }

    // Opens the drop-down list, walks to the item with the arrow keys and takes it with Enter,
    // as the user does (a click right after opening is held back by the list itself).
    static void Choose(QComboBox* combo, const QString& text) {
        // findText gives -1 for a missing text. A failed ASSERT leaves this helper only, and the
        // calling test goes on.
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << "no item " << text;
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(list->isVisible());
        // The walk starts at the item now chosen, so at most one of the two loops runs, down or
        // up.
        while (list->currentIndex().row() < index)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex().row() > index)
            QTest::keyClick(list, Qt::Key_Up);
        // Enter in the open list counts as the user's choice and runs the panel's handler; setting
        // the index from code would not.
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_FALSE(list->isVisible());
        ASSERT_EQ(combo->currentIndex(), index);
    }

    // Needs a text with four parts, as it reads all four by index.
    static void TypeAddress(IPAddressEdit* edit, const QString& dotted) {
        const QStringList octets = dotted.split('.');
        for (int i = 0; i < 4; ++i)
            Retype(edit->field(i), octets.at(i));
    }

    // The class must come before the prefix, because choosing a class refills the prefix list and
    // puts it back on the class's own prefix.
    void List(const char* classItem, const char* prefix, const char* address) {
        Choose(panel->CB_Class, QLatin1String(classItem));
        Choose(panel->CB_SubnetMask, QLatin1String(prefix));
        TypeAddress(panel->IPAddress, QLatin1String(address));
        Click(panel->Button_GetSubnets);
    }

    // The order the expected lists follow: mask, all subnets, usable subnets, all hosts, usable
    // hosts.
    QStringList Figures() const {
        return {panel->SMAddress->text(), panel->LE_TotalSubs->text(), panel->LE_Subs->text(),
                panel->LE_TotalHosts->text(), panel->LE_Hosts->text()};
    }

    // Opened without text translation, so the line ends can be checked byte by byte. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value; a file that does not
    // open yields empty bytes and a failed test.
    QByteArray Read(const QString& path) const {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        return file.readAll();
    }

    // Formats the expected date with the program's own TimeStamp, so the test checks which moment
    // was taken and not how it is written.
    static QString DateText(const QDateTime& moment) {
        QString text;
        TimeStamp(0, moment, text);
        return text;
    }

    SubnetingPanel* panel = nullptr;
};

} // namespace

// Class A with "/8" is one network of 2^24 = 16777216 addresses, two fewer for hosts. A single
// subnet has no usable count, so "-" stands there. The address is still zero, which keeps Get
// Subnets disabled.
TEST_F(SubnetPanelsTest, StartUpPrimesClassAWithItsOwnPrefix) {
    EXPECT_EQ(panel->CB_Class->currentText(), "A [0 - 126]");
    EXPECT_EQ(ComboItems(panel->CB_SubnetMask), PrefixItems(8));
    EXPECT_EQ(panel->CB_SubnetMask->currentText(), "/8");
    EXPECT_EQ(Figures(), (QStringList{"255.0.0.0", "1", "-", "16777216", "16777214"}));
    EXPECT_EQ(form->Prefix.digits, "8");
    EXPECT_EQ(panel->IPAddress->text(), "0.0.0.0");
    EXPECT_EQ(panel->LV_Subnets->RowCount(), 0);
    EXPECT_FALSE(panel->Button_GetSubnets->isEnabled());
    EXPECT_FALSE(panel->Button_SaveSubnets->isEnabled());
    EXPECT_FALSE(panel->SMAddress->isEnabled());
    EXPECT_EQ(panel->LE_TotalHosts->EditLabel()->text(), "Total Hosts:     ");
    EXPECT_EQ(panel->LE_Hosts->EditLabel()->text(), "Hosts / subnet:  ");
}

TEST_F(SubnetPanelsTest, GetSubnetsIsUsableWhileTheTypedAddressIsNotZero) {
    TypeAddress(panel->IPAddress, "10.0.0.0");
    EXPECT_TRUE(panel->Button_GetSubnets->isEnabled());
    TypeAddress(panel->IPAddress, "0.0.0.0");
    EXPECT_FALSE(panel->Button_GetSubnets->isEnabled());
    // A single 1 in the last octet is enough, so the whole address is looked at and not just its
    // first octet.
    TypeAddress(panel->IPAddress, "0.0.0.1");
    EXPECT_TRUE(panel->Button_GetSubnets->isEnabled());
}

TEST_F(SubnetPanelsTest, ChoicesShowTheirMaskAndFiguresAndLeaveTheList) {
    // Fills the list with 64 rows first. The choices below must leave these rows and the enabled
    // Save button alone until Get Subnets is clicked again.
    List("C [192 - 223]", "/30", "192.168.1.0");
    ASSERT_EQ(panel->LV_Subnets->RowCount(), 64);
    // A null class or prefix means that this choice is not touched, so such a row relies on the
    // class left by the row before it.
    struct Case {
        const char* classItem;
        const char* prefix;
        QStringList figures;
        const char* digits;
    };
    // In class B, "/20" borrows 4 bits: 2^4 = 16 subnets, 14 of them usable, and 2^12 = 4096
    // addresses, 4094 for hosts. At "/31" two fewer than 2 gives 0, but at "/32" a single address
    // would give a negative count, so "-" is shown.
    for (const Case& c :
         {Case{"B [128 - 191]", nullptr, {"255.255.0.0", "1", "-", "65536", "65534"}, "16"},
          Case{nullptr, "/20", {"255.255.240.0", "16", "14", "4096", "4094"}, "20"},
          Case{"C [192 - 223]", "/31", {"255.255.255.254", "128", "126", "2", "0"}, "31"},
          Case{nullptr, "/32", {"255.255.255.255", "256", "254", "1", "-"}, "32"},
          Case{"A [0 - 126]", "/22", {"255.255.252.0", "16384", "16382", "1024", "1022"}, "22"},
          Case{nullptr, "/23", {"255.255.254.0", "32768", "32766", "512", "510"}, "23"}}) {
        SCOPED_TRACE(c.digits);
        if (c.classItem)
            Choose(panel->CB_Class, QLatin1String(c.classItem));
        if (c.prefix)
            Choose(panel->CB_SubnetMask, QLatin1String(c.prefix));
        EXPECT_EQ(Figures(), c.figures);
        EXPECT_EQ(form->Prefix.digits, c.digits);
        EXPECT_EQ(panel->LV_Subnets->RowCount(), 64);
        EXPECT_TRUE(panel->Button_SaveSubnets->isEnabled());
    }
    // A selection made from code runs no handler.
    panel->CB_SubnetMask->setCurrentIndex(0);
    panel->CB_Class->setCurrentIndex(1);
    // The figures and the prefix items still belong to the last choice made by hand, class A with
    // "/23".
    EXPECT_EQ(Figures(), (QStringList{"255.255.254.0", "32768", "32766", "512", "510"}));
    EXPECT_EQ(ComboItems(panel->CB_SubnetMask), PrefixItems(8));
    Choose(panel->CB_Class, "B [128 - 191]");
    EXPECT_EQ(ComboItems(panel->CB_SubnetMask), PrefixItems(16));
    Choose(panel->CB_Class, "C [192 - 223]");
    EXPECT_EQ(ComboItems(panel->CB_SubnetMask), PrefixItems(24));
    EXPECT_EQ(panel->CB_SubnetMask->currentText(), "/24");
}

TEST_F(SubnetPanelsTest, ListingsShowEveryRowOfTheClassNetwork) {
    struct Case {
        const char* classItem;
        const char* prefix;
        const char* address;
        int rows;
        QStringList first;
        QStringList last;
    };
    const Case cases[] = {
        {"A [0 - 126]",
         "/8",
         "10.0.0.0",
         1,
         {"0", "10.0.0.0", "10.0.0.1 - 10.255.255.254", "10.255.255.255"},
         {"0", "10.0.0.0", "10.0.0.1 - 10.255.255.254", "10.255.255.255"}},
        {"A [0 - 126]",
         "/22",
         "10.0.0.0",
         16384,
         {"0", "10.0.0.0", "10.0.0.1 - 10.0.3.254", "10.0.3.255"},
         {"16383", "10.255.252.0", "10.255.252.1 - 10.255.255.254", "10.255.255.255"}},
        {"B [128 - 191]",
         "/30",
         "172.16.0.0",
         16384,
         {"0", "172.16.0.0", "172.16.0.1 - 172.16.0.2", "172.16.0.3"},
         {"16383", "172.16.255.252", "172.16.255.253 - 172.16.255.254", "172.16.255.255"}},
        {"B [128 - 191]",
         "/24",
         "172.16.5.9",
         256,
         {"0", "172.16.0.0", "172.16.0.1 - 172.16.0.254", "172.16.0.255"},
         {"255", "172.16.255.0", "172.16.255.1 - 172.16.255.254", "172.16.255.255"}},
        {"C [192 - 223]",
         "/30",
         "192.168.1.0",
         64,
         {"0", "192.168.1.0", "192.168.1.1 - 192.168.1.2", "192.168.1.3"},
         {"63", "192.168.1.252", "192.168.1.253 - 192.168.1.254", "192.168.1.255"}},
        {"C [192 - 223]",
         "/31",
         "192.168.1.0",
         128,
         {"0", "192.168.1.0", "-", "192.168.1.1"},
         {"127", "192.168.1.254", "-", "192.168.1.255"}},
        {"C [192 - 223]",
         "/32",
         "192.168.1.0",
         256,
         {"0", "192.168.1.0", "-", "192.168.1.0"},
         {"255", "192.168.1.255", "-", "192.168.1.255"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(QLatin1String(c.classItem) + c.prefix).toStdString());
        List(c.classItem, c.prefix, c.address);
        ASSERT_EQ(panel->LV_Subnets->RowCount(), c.rows);
        EXPECT_EQ(panel->LV_Subnets->RowCells(0), c.first);
        // First and last row together fix both the start and the step of the listing without
        // comparing thousands of rows.
        EXPECT_EQ(panel->LV_Subnets->RowCells(c.rows - 1), c.last);
        EXPECT_TRUE(panel->Button_SaveSubnets->isEnabled());
    }
    // 16384 rows, reached twice above, are still accepted without a warning.
    EXPECT_TRUE(desktop.warnings.isEmpty());
}

TEST_F(SubnetPanelsTest, TheListScrollsToItsLastRowAndShowsItsColumns) {
    List("A [0 - 126]", "/22", "10.0.0.0");
    SubnetListView* list = panel->LV_Subnets;
    EXPECT_EQ(list->model()->headerData(2, Qt::Horizontal).toString(), "IP Host Range");
    EXPECT_EQ(list->columnWidth(1), 150);
    EXPECT_EQ(list->columnWidth(2), 280);
    list->scrollToBottom();
    const QRect lastRow = list->visualRect(list->model()->index(16383, 0));
    // The row's rectangle is in the viewport's coordinates, so lying inside the viewport proves
    // that it can be seen.
    EXPECT_TRUE(list->viewport()->rect().contains(lastRow)) << "the last row is shown";
    // Goes back from the point to the row, which checks that the position leads to the same row as
    // the index did.
    const QModelIndex bottom = list->indexAt(lastRow.center());
    EXPECT_EQ(bottom.row(), 16383);
    EXPECT_EQ(bottom.data().toString(), "16383");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(bottom).center());
    EXPECT_EQ(list->selectionModel()->selectedRows().value(0).row(), 16383);
    // A double click would open an editor in an editable view; the cell must still hold its text.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(bottom).center());
    EXPECT_EQ(list->RowCells(16383).value(0), "16383") << "read-only: nothing to edit";
}

// The first two pairs borrow 15 bits, 32768 subnets, the next size above the 16384 that are
// accepted; the third borrows 24.
TEST_F(SubnetPanelsTest, TooManySubnetsWarnsEmptiesTheListAndDisablesSave) {
    for (const auto& [classItem, prefix] :
         {std::pair{"A [0 - 126]", "/23"}, std::pair{"B [128 - 191]", "/31"},
          std::pair{"A [0 - 126]", "/32"}}) {
        SCOPED_TRACE(prefix);
        // Lists something valid before each refusal, so that there are rows to lose and an enabled
        // Save button to disable.
        List("C [192 - 223]", "/30", "192.168.1.0");
        ASSERT_TRUE(panel->Button_SaveSubnets->isEnabled());
        desktop.warnings.clear();
        Choose(panel->CB_Class, QLatin1String(classItem));
        Choose(panel->CB_SubnetMask, QLatin1String(prefix));
        Click(panel->Button_GetSubnets);
        // Comparing the whole list also proves that the warning came once.
        EXPECT_EQ(desktop.warnings,
                  (QStringList{"Number of subnets is to big to perform subneting !"}));
        EXPECT_EQ(panel->LV_Subnets->RowCount(), 0);
        EXPECT_FALSE(panel->Button_SaveSubnets->isEnabled());
    }
}

TEST_F(SubnetPanelsTest, SavingTheReportWritesRegistersAndOpensIt) {
    List("C [192 - 223]", "/30", "192.168.1.0");
    const QString path = FolderFile("c30.txt");
    // The clock is moved on by 90 seconds while the dialog is open. The saved files list must show
    // this moment, when the button was pressed, and not the later one when the path was chosen.
    const QDateTime pressed = desktop.now;
    // Queued before the click, since the dialog is answered during it.
    desktop.saveAnswers.push_back(path);
    desktop.whileSaveDialogOpen = [&](const SaveFileRequest&) {
        desktop.now = pressed.addSecs(90);
    };
    Click(panel->Button_SaveSubnets);

    ASSERT_EQ(desktop.saveRequests.size(), 1);
    // A reference into the list of requests, to be used before the next save adds to that list.
    const SaveFileRequest& request = desktop.saveRequests.at(0);
    EXPECT_EQ(request.title, "Save Subnets...");
    EXPECT_EQ(request.fileName, "subnetting_192.168.1.0.txt");
    EXPECT_EQ(request.folder, form->AppFolderPath());
    EXPECT_EQ(request.defaultSuffix, "txt");

    const QByteArray bytes = Read(path);
    EXPECT_EQ(bytes, EncodeLines(calc_test::ExpectedClassC30Report()));
    EXPECT_EQ(bytes.count("\r\n"), 72);
    // As many line feeds as pairs of carriage return and line feed: no line ends in a bare "\n".
    EXPECT_EQ(bytes.count('\n'), 72);
    EXPECT_TRUE(bytes.startsWith("Sub #  Network IP           Host Range                  "
                                 "Broadcast IP\r\n-----"));
    // After the last row come two lines holding one blank each, then the closing block.
    EXPECT_TRUE(bytes.contains("\r\n63.     192.168.1.252     192.168.1.253 - 192.168.1.254     "
                               "192.168.1.255\r\n \r\n \r\n/**\r\n"));
    EXPECT_TRUE(bytes.endsWith(" *\t\tsubnetting provided by Veyo NOSKA QTV v.5\r\n */\r\n"));

    form->SavedFiles->EnsureControls();
    EXPECT_EQ(form->SavedFiles->LV_FilesSaved->RowCells(0),
              QStringList({"1", path, DateText(pressed)}));
    EXPECT_EQ(desktop.opened, QStringList({path}));
    EXPECT_TRUE(desktop.errors.isEmpty());

    // The next script save offers the report's chosen path.
    desktop.whileSaveDialogOpen = nullptr;
    Press(Qt::Key_F9);
    ASSERT_EQ(desktop.saveRequests.size(), 2);
    EXPECT_EQ(desktop.saveRequests.at(1).fileName, path);
}

TEST_F(SubnetPanelsTest, CancelWritesNothingAndTheNextScriptSaveOffersTheReportsName) {
    List("C [192 - 223]", "/30", "192.168.1.0");
    // No answer was queued, so the dialog ends as cancelled: no file, no entry and nothing opened.
    Click(panel->Button_SaveSubnets);
    ASSERT_EQ(desktop.saveRequests.size(), 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(form->SavedFilesCount(), 0);
    EXPECT_TRUE(desktop.opened.isEmpty());

    Press(Qt::Key_F9);
    ASSERT_EQ(desktop.saveRequests.size(), 2);
    // The suggested name is kept although nothing was saved, so the script dialog offers it, under
    // its own title.
    EXPECT_EQ(desktop.saveRequests.at(1).fileName, "subnetting_192.168.1.0.txt");
    EXPECT_EQ(desktop.saveRequests.at(1).title, "Save Router Config...");
}

TEST_F(SubnetPanelsTest, TheReportHoldsTheLastListingWhileItsNameTakesTheAddressNowTyped) {
    List("C [192 - 223]", "/30", "192.168.1.0");
    Choose(panel->CB_SubnetMask, "/26");
    TypeAddress(panel->IPAddress, "10.9.8.7");
    const QString path = FolderFile("kept.txt");
    desktop.saveAnswers.push_back(path);
    Click(panel->Button_SaveSubnets);
    EXPECT_EQ(desktop.saveRequests.at(0).fileName, "subnetting_10.9.8.7.txt");
    EXPECT_EQ(Read(path), EncodeLines(calc_test::ExpectedClassC30Report()));
}

TEST_F(SubnetPanelsTest, AReportThatCannotBeWrittenIsReportedAndNotRegistered) {
    List("C [192 - 223]", "/30", "192.168.1.0");
    // The folder in this path does not exist, so the file cannot be created.
    const QString path = FolderFile("no such folder/c30.txt");
    desktop.saveAnswers.push_back(path);
    Click(panel->Button_SaveSubnets);
    ASSERT_EQ(desktop.errors.size(), 1);
    // The message shows the path with the platform's own separators, so the expected text is
    // converted the same way.
    EXPECT_TRUE(desktop.errors.at(0).contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(form->SavedFilesCount(), 0);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

class VLSMPanelTest : public SubnetPanelsTest {
protected:
    void SetUp() override {
        // Opens the subnetting calculator first, so panel can be used beside vlsm in these tests.
        SubnetPanelsTest::SetUp();
        form->VLSM1Click();
        vlsm = CalculatorOf<VLSMPanel>(form, "VLSM1");
        ASSERT_TRUE(vlsm->isVisible());
    }
    VLSMPanel* vlsm = nullptr;
};

TEST_F(VLSMPanelTest, StartsWithItsOwnItemsAndListsWhatItsCombosShow) {
    EXPECT_EQ(vlsm->CB_VLSM_Class->currentText(), "A [0 - 126]");
    // The prefix items start at "/25" although the class shown is A; they follow the class only
    // once one is chosen. The two figures are empty until then as well.
    EXPECT_EQ(ComboItems(vlsm->CB_VLSM_SubnetMask), PrefixItems(25));
    EXPECT_EQ(vlsm->IPAddress_VLSM->text(), "20.36.2.2");
    EXPECT_EQ(vlsm->LabeledEdit1->text(), "");
    EXPECT_EQ(vlsm->LabeledEdit2->text(), "");
    EXPECT_TRUE(vlsm->Button_VLSM_GetSubnets->isEnabled());
    // Class A with "/25" gives 131072 subnets.
    Click(vlsm->Button_VLSM_GetSubnets);
    EXPECT_EQ(desktop.warnings,
              (QStringList{"Number of subnets is to big to perform subneting !"}));
    EXPECT_EQ(vlsm->LV_VLSM->RowCount(), 0);
}

TEST_F(VLSMPanelTest, ChoicesShowUsableCountsAndLeaveTheSubnettingCalculatorAlone) {
    // Kept for comparing after the choices made in the other panel.
    const QStringList before = Figures();
    Choose(vlsm->CB_VLSM_Class, "C [192 - 223]");
    EXPECT_EQ(ComboItems(vlsm->CB_VLSM_SubnetMask), PrefixItems(24));
    EXPECT_EQ(vlsm->CB_VLSM_SubnetMask->currentText(), "/24");
    // "/24" is class C's own prefix, so there is one subnet and no usable count, while 256
    // addresses leave 254 for hosts.
    EXPECT_EQ(vlsm->LabeledEdit1->text(), "-");
    EXPECT_EQ(vlsm->LabeledEdit2->text(), "254");
    Choose(vlsm->CB_VLSM_SubnetMask, "/30");
    EXPECT_EQ(vlsm->LabeledEdit1->text(), "62");
    EXPECT_EQ(vlsm->LabeledEdit2->text(), "2");
    // The prefix digits are held by the form and follow this panel's choice, yet the figures of
    // the subnetting calculator must not move with them.
    EXPECT_EQ(form->Prefix.digits, "30");
    EXPECT_EQ(Figures(), before);
    EXPECT_EQ(panel->CB_Class->currentText(), "A [0 - 126]");

    TypeAddress(vlsm->IPAddress_VLSM, "192.168.1.0");
    Click(vlsm->Button_VLSM_GetSubnets);
    ASSERT_EQ(vlsm->LV_VLSM->RowCount(), 64);
    EXPECT_EQ(
        vlsm->LV_VLSM->RowCells(63),
        (QStringList{"63", "192.168.1.252", "192.168.1.253 - 192.168.1.254", "192.168.1.255"}));
    Choose(vlsm->CB_VLSM_SubnetMask, "/31");
    EXPECT_EQ(vlsm->LabeledEdit2->text(), "0");
    Choose(vlsm->CB_VLSM_SubnetMask, "/32");
    EXPECT_EQ(vlsm->LabeledEdit2->text(), "-");
}

TEST_F(VLSMPanelTest, EachPanelListsFromItsOwnChoices) {
    // SetUp leaves the other panel in front, so this one is brought back before it is clicked.
    form->SUBNETting1Click();
    List("C [192 - 223]", "/30", "192.168.1.0");
    form->VLSM1Click();
    Choose(vlsm->CB_VLSM_Class, "C [192 - 223]");
    Choose(vlsm->CB_VLSM_SubnetMask, "/26");
    TypeAddress(vlsm->IPAddress_VLSM, "192.168.2.0");
    Click(vlsm->Button_VLSM_GetSubnets);
    // "/26" borrows 2 bits in class C: 4 subnets.
    EXPECT_EQ(vlsm->LV_VLSM->RowCount(), 4);
    form->SUBNETting1Click();
    // The last prefix chosen anywhere was "/26". The 64 rows prove that this panel lists from its
    // own boxes, and its second network lies 4 addresses on, at 192.168.1.4.
    Click(panel->Button_GetSubnets);
    EXPECT_EQ(panel->LV_Subnets->RowCount(), 64);
    EXPECT_EQ(panel->LV_Subnets->RowCells(1).at(1), "192.168.1.4");
}

TEST_F(VLSMPanelTest, ClassAFromSlash23OnIsRefused) {
    // Choosing the class already shown is needed to refill the prefix list, which starts at "/25"
    // and has no "/22" until then.
    Choose(vlsm->CB_VLSM_Class, "A [0 - 126]");
    Choose(vlsm->CB_VLSM_SubnetMask, "/22");
    TypeAddress(vlsm->IPAddress_VLSM, "10.0.0.0");
    Click(vlsm->Button_VLSM_GetSubnets);
    ASSERT_EQ(vlsm->LV_VLSM->RowCount(), 16384);
    // One bit more doubles the 16384 rows to 32768, which is refused, and the refusal also empties
    // the rows listed before.
    Choose(vlsm->CB_VLSM_SubnetMask, "/23");
    Click(vlsm->Button_VLSM_GetSubnets);
    EXPECT_EQ(desktop.warnings.size(), 1);
    EXPECT_EQ(vlsm->LV_VLSM->RowCount(), 0);
}
