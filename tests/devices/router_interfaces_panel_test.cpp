// The router's Interfaces section through its real widgets: picks, typed octets, clicked boxes,
// checked rows and Preview.
#include "app/preview_form.h"
#include "devices/checked_list.h"
#include "devices/hostname_controls.h"
#include "devices/router/router_interfaces_panel.h"
#include "devices/router/router_security_panel.h"
#include "devices/switch/switch_interfaces_panel.h"
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/scrolling_text.h"
#include "platform/section_tab_bar.h"
#include "tests/support/app_fixture.h"
#include <QPlainTextEdit>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Tests fill the panel through AddInterface and read the result in two places: the list's last row
// for the stored cells, and the preview for the script lines. The panel, list and form are looked
// up anew at each call, so no pointer is held between steps.
class RouterInterfaces : public AppFixture {
protected:
    RouterInterfacesPanel* panel() { return RouterOf(form)->Panel_Router_Interfaces; }
    CheckedList* list() { return panel()->LV_Interfaces; }

    // The text needs four parts separated by dots, since at(i) requires the index to exist.
    void TypeAddress(IPAddressEdit* edit, const QString& dotted) {
        const QStringList octets = dotted.split('.');
        for (int i = 0; i < 4; ++i)
            Retype(edit->field(i), octets.at(i));
    }
    // Adds an interface the way a user does.
    void AddInterface(const QString& type, const QString& number, const QString& ip,
                      const QString& prefix) {
        // The type goes first because it replaces the items of the number combo and sets it back
        // to its first item. Description, DTE/DCE, clock rate and "no shut" are left as they
        // stand, so they carry over from one added row to the next.
        Pick(panel()->CB_InterfaceType, type);
        Pick(panel()->CB_InterfaceNumber, number);
        TypeAddress(panel()->ConfigRouter_IP, ip);
        Pick(panel()->CB_ConfigRouter_SM, prefix);
        Click(panel()->Button_AddInterface);
    }
    QStringList LastRow() { return list()->RowCells(list()->RowCount() - 1); }
    QStringList Preview() {
        Click(form->Button_Preview);
        return PreviewForm->Panel_Preview->lines();
    }
    // The interface block lines of the preview: between the first memo and the security block.
    QStringList InterfaceBlocks() {
        const QStringList lines = Preview();
        // The end stops one line short of the Security heading to drop the " " that opens that
        // block. With the synwait line at 10, one interface of five lines at 11 to 15, the blank
        // at 16 and Security at 17, from is 11, to is 16 and five lines remain. Without interfaces
        // from equals to and the list is empty.
        const int from = int(lines.indexOf("   ip tcp synwait-time 5")) + 1;
        const int to = int(lines.indexOf("   #     Security")) - 1;
        return lines.mid(from, to - from);
    }
};

} // namespace

TEST_F(RouterInterfaces, StartState) {
    EXPECT_EQ(form->Label_Header->text(), "Configure Router.[Interfaces]");
    ASSERT_EQ(list()->RowCount(), 5);
    const QStringList names = {"l0", "l1", "s0", "s1", "e0"};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(list()->RowCells(r).at(0), names.at(r));
        EXPECT_EQ(list()->RowCells(r).at(2), "255.255.255.0");
        EXPECT_FALSE(list()->IsChecked(r));
    }
    EXPECT_FALSE(panel()->Button_AddInterface->isEnabled());
    EXPECT_FALSE(panel()->GB_DTEDCE->isVisible());
    EXPECT_FALSE(panel()->CB_ClockRate->isVisible());
    EXPECT_EQ(panel()->ConfigRouter_SM->text(), "255.0.0.0");
    EXPECT_EQ(panel()->LE_Description->text(), "     this description is optional");
    EXPECT_TRUE(form->Button_Preview->isVisible());
    EXPECT_TRUE(form->Button_Save->isVisible());
    // The five starting rows are unchecked, so they add nothing to the script.
    EXPECT_EQ(InterfaceBlocks(), QStringList{});
}

TEST_F(RouterInterfaces, AddButtonNeedsNonZeroAddressAndMask) {
    auto* add = panel()->Button_AddInterface;
    Retype(panel()->ConfigRouter_IP->field(3), "7");
    EXPECT_TRUE(add->isEnabled());
    for (int i = 0; i < 4; ++i)
        Retype(panel()->ConfigRouter_SM->field(i), "0");
    EXPECT_FALSE(add->isEnabled());
    Pick(panel()->CB_ConfigRouter_SM, "/30");
    EXPECT_EQ(panel()->ConfigRouter_SM->text(), "255.255.255.252");
    EXPECT_TRUE(add->isEnabled());
    // An emptied octet counts as 0, which makes the whole address zero again. The new mask picked
    // next can't enable the button without an address.
    Retype(panel()->ConfigRouter_IP->field(3), "");
    EXPECT_EQ(panel()->ConfigRouter_IP->text(), "0.0.0.0");
    EXPECT_FALSE(add->isEnabled());
    Pick(panel()->CB_ConfigRouter_SM, "/8");
    EXPECT_EQ(panel()->ConfigRouter_SM->text(), "255.0.0.0");
    EXPECT_FALSE(add->isEnabled());
}

TEST_F(RouterInterfaces, OctetsRefuseValuesAbove255AndLetters) {
    QLineEdit* octet = panel()->ConfigRouter_IP->field(0);
    // The value is tested key by key: 2 and 25 fit, the 6 would make 256 and is refused, so 25
    // stays. Letters are dropped in the same quiet way, with no error box.
    Retype(octet, "256");
    EXPECT_EQ(octet->text(), "25");
    Retype(octet, "ab1");
    EXPECT_EQ(octet->text(), "1");
    EXPECT_TRUE(desktop.errors.isEmpty());
}

TEST_F(RouterInterfaces, SerialControlsFollowTypeAndDTEDCE) {
    Pick(panel()->CB_InterfaceType, "Serial");
    EXPECT_TRUE(panel()->GB_DTEDCE->isVisible());
    EXPECT_FALSE(panel()->CB_ClockRate->isVisible());
    EXPECT_EQ(panel()->CB_InterfaceNumber->count(), 2);
    Click(panel()->RB_DCE);
    EXPECT_TRUE(panel()->CB_ClockRate->isVisible());
    EXPECT_TRUE(panel()->Label_ClockRate->isEnabled());
    // The rate combo depends on the type and on the DCE button together. A type other than Serial
    // hides it although DCE is still selected.
    Pick(panel()->CB_InterfaceType, "FastEthernet");
    EXPECT_FALSE(panel()->GB_DTEDCE->isVisible());
    EXPECT_FALSE(panel()->CB_ClockRate->isVisible());
    EXPECT_EQ(panel()->CB_InterfaceNumber->currentText(), "0/0");
    Pick(panel()->CB_InterfaceType, "Serial");
    EXPECT_TRUE(panel()->CB_ClockRate->isVisible()) << "DCE survives a change of type";
    Click(panel()->RB_DTE);
    EXPECT_FALSE(panel()->CB_ClockRate->isVisible());
}

TEST_F(RouterInterfaces, NumberItemsOfEachType) {
    const std::pair<const char*, QStringList> cases[] = {
        {"Loopback", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"Serial", {"0", "1"}},
        {"Ethernet", {"0", "1", "0/0"}},
        {"FastEthernet", {"0/0", "0/1", "1/0", "2/0"}},
    };
    // The lists differ in length, from ten items down to two, so leftovers of the previous type
    // would show up. After each change the first number is the current one.
    for (const auto& [type, items] : cases) {
        Pick(panel()->CB_InterfaceType, type);
        QStringList shown;
        for (int i = 0; i < panel()->CB_InterfaceNumber->count(); ++i)
            shown << panel()->CB_InterfaceNumber->itemText(i);
        EXPECT_EQ(shown, items) << type;
        EXPECT_EQ(panel()->CB_InterfaceNumber->currentIndex(), 0);
    }
}

TEST_F(RouterInterfaces, ClockRateRows) {
    Pick(panel()->CB_InterfaceType, "Serial");
    Click(panel()->RB_DCE);
    // DCE without touching the rate combo records the rate it shows.
    AddInterface("Serial", "0", "10.0.0.1", "/30");
    EXPECT_EQ(LastRow(), (QStringList{"s0", "10.0.0.1", "255.255.255.252", "56000", "", ""}));
    // The item has a leading blank, but the cell holds "64000" without it.
    Pick(panel()->CB_ClockRate, " 64000");
    // This box stays checked for the rows that follow, which is why the later checks look at the
    // rate cell alone.
    Click(panel()->CB_NoShut);
    AddInterface("Serial", "1", "10.0.0.5", "/30");
    EXPECT_EQ(LastRow(),
              (QStringList{"s1", "10.0.0.5", "255.255.255.252", "64000", "", "no shut"}));
    // A loopback row gets no rate even though DCE and 64000 are still set behind the hidden
    // controls. The next serial row picks both up again, and switching to DTE empties the cell.
    AddInterface("Loopback", "3", "3.3.3.3", "/32");
    EXPECT_EQ(LastRow().at(3), "");
    AddInterface("Serial", "0", "10.0.0.9", "/30");
    EXPECT_EQ(LastRow().at(3), "64000");
    Click(panel()->RB_DTE);
    AddInterface("Serial", "0", "10.0.0.13", "/30");
    EXPECT_EQ(LastRow().at(3), "");
}

TEST_F(RouterInterfaces, DescriptionPlaceholderIsNoDescription) {
    AddInterface("Ethernet", "0/0", "10.9.9.1", "/24");
    EXPECT_EQ(LastRow().at(4), "") << "untouched edit";
    Retype(panel()->LE_Description->Edit(), "to core");
    AddInterface("Ethernet", "1", "10.9.8.1", "/24");
    EXPECT_EQ(LastRow(), (QStringList{"e1", "10.9.8.1", "255.255.255.0", "", "to core", ""}));
    // The placeholder is ordinary text in the edit, so it has to be told apart from a real
    // description when a row is added. Emptying the edit brings it back, and the new row's
    // description cell stays empty.
    Retype(panel()->LE_Description->Edit(), "");
    EXPECT_EQ(panel()->LE_Description->text(), "     this description is optional");
    AddInterface("Ethernet", "0", "10.9.7.1", "/24");
    EXPECT_EQ(LastRow().at(4), "");
    Retype(panel()->LE_Description->Edit(), "x");
    // A click on the label discards what was typed and restores the placeholder.
    QTest::mouseClick(panel()->LE_Description->EditLabel(), Qt::LeftButton);
    EXPECT_EQ(panel()->LE_Description->text(), "     this description is optional");
}

TEST_F(RouterInterfaces, CheckedRowsGiveBlocksInRowOrder) {
    // Row 2 is clicked before row 0, but the Loopback block is expected first.
    ClickCheckBox(list(), 2); // s0
    ClickCheckBox(list(), 0); // l0
    ASSERT_TRUE(list()->IsChecked(0));
    const QStringList blocks = InterfaceBlocks();
    const QStringList expected = {" ",
                                  "   #     Interface Loopback 0",
                                  "   interface l0",
                                  "      ip address 1.1.1.1 255.255.255.0",
                                  "   exit",
                                  " ",
                                  "   #     Interface Serial 0",
                                  "   interface s0",
                                  "      ip address 156.36.32.2 255.255.255.0",
                                  "   exit"};
    EXPECT_EQ(blocks, expected);
    Click(panel()->Button_UncheckAll);
    EXPECT_EQ(InterfaceBlocks(), QStringList{});
    Click(panel()->Button_CheckAll);
    // Each block starts with one " " line, so counting them counts the blocks: five for the five
    // rows.
    EXPECT_EQ(InterfaceBlocks().count(" "), 5);
}

TEST_F(RouterInterfaces, HostnameOfEachDeviceIsItsOwn) {
    // The hostname, when written, is the third line, after "enable" and "configure terminal".
    // Another line in that place, or a script too short to have one, gives an empty string.
    auto hostnameLine = [this] {
        const QStringList lines = Preview();
        return lines.size() > 2 && lines.at(2).startsWith("   hostname ") ? lines.at(2) : QString();
    };
    EXPECT_FALSE(panel()->CB_Enable->isEnabled());
    Type(panel()->LE_Hostname_Router->Edit(), "R1");
    EXPECT_TRUE(panel()->CB_Enable->isEnabled());
    Click(panel()->CB_Enable);
    EXPECT_EQ(hostnameLine(), "   hostname R1");
    // The text at the build is the one written.
    Retype(panel()->LE_Hostname_Router->Edit(), "Core");
    EXPECT_EQ(hostnameLine(), "   hostname Core");

    // The switch's box, checked and unchecked, leaves the router's setting alone.
    RunView(form, "Switch1");
    Type(SwitchOf(form)->Panel_Switch_Interfaces->Switch_Hostname->Edit()->Edit(), "SW1");
    // Two clicks turn the switch's box on and off again. If the devices shared one setting, it
    // would now be off and the router's hostname would be missing after the return to Router1.
    Click(SwitchOf(form)->Panel_Switch_Interfaces->Switch_Hostname->EnableBox());
    Click(SwitchOf(form)->Panel_Switch_Interfaces->Switch_Hostname->EnableBox());
    EXPECT_EQ(hostnameLine(), QString()) << "the switch's script has no hostname";
    RunView(form, "Router1");
    EXPECT_EQ(hostnameLine(), "   hostname Core");

    // An emptied edit writes no line; its box keeps its check mark.
    Retype(panel()->LE_Hostname_Router->Edit(), "");
    // The box is disabled but still checked, so its check mark alone can't decide whether the line
    // is written; the text has to be looked at as well.
    EXPECT_FALSE(panel()->CB_Enable->isEnabled());
    EXPECT_TRUE(panel()->CB_Enable->isChecked());
    EXPECT_EQ(hostnameLine(), QString());
}

TEST_F(RouterInterfaces, SecuritySectionReachesTheScript) {
    RouterSecurityPanel* security = RouterOf(form)->Panel_Router_Security;
    EXPECT_EQ(security->LE_EnableSecret->Edit()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(Preview().contains("   enable secret vardo"));
    form->TabBar_DeviceSections->SelectTab(2);
    form->TabBar_DeviceSectionsClick();
    // Unlike the hostname, an emptied secret still writes its line, which then ends in the blank
    // after "secret".
    Retype(security->LE_EnableSecret->Edit(), "");
    EXPECT_EQ(security->LE_EnableSecret->Edit()->echoMode(), QLineEdit::Normal)
        << "shown while being edited";
    Click(security->CB_ServicePasswordEncryption);
    // A line longer than the memo is wide is still one script line.
    const QString longLine = "      password " + QString(60, 'p');
    security->Memo_Secu_2->setPlainText("   line vty 0 15\n" + longLine);
    const QStringList lines = Preview();
    EXPECT_TRUE(lines.contains("   enable secret "));
    EXPECT_TRUE(lines.contains("   service password-encryption"));
    const int vty = int(lines.indexOf("   #     Telnet Pass for VTY "));
    // Without the heading indexOf gives -1, and the lines compared next would be the first three
    // of the script. The ASSERT stops the test before that.
    ASSERT_GE(vty, 0);
    EXPECT_EQ(lines.mid(vty + 1, 3), (QStringList{"   line vty 0 15", longLine, " "}));
    // Moving the focus away ends the editing, and the secret is masked again.
    panel()->setFocus();
    EXPECT_EQ(security->LE_EnableSecret->Edit()->echoMode(), QLineEdit::Password);
}

TEST_F(RouterInterfaces, PreviewShowsTheLatestScriptFromItsFirstLine) {
    const QStringList first = Preview();
    EXPECT_TRUE(PreviewForm->isVisible());
    EXPECT_EQ(first.first(), "enable");
    EXPECT_EQ(first.last(), " */");
    // Checking e0 makes the second script differ from the first, so a preview that kept its old
    // lines would be noticed. The form is closed in between to show that Preview opens it again.
    ClickCheckBox(list(), 4);
    PreviewForm->xButtonClick();
    EXPECT_FALSE(PreviewForm->isVisible());
    const QStringList second = Preview();
    EXPECT_TRUE(PreviewForm->isVisible());
    EXPECT_EQ(PreviewForm->Panel_Preview->offset(), 0);
    EXPECT_EQ(second, form->ScriptLines);
    EXPECT_TRUE(second.contains("   interface e0"));
    EXPECT_EQ(PreviewForm->Panel_Preview->property("lines").toStringList(), second);
}

TEST_F(RouterInterfaces, DeleteWarnsWithoutSelectionAndDeletesTheSelectedRow) {
    QAction* del = list()->DeleteItem();
    EXPECT_EQ(del->objectName(), "DeleteInterface1");
    EXPECT_FALSE(del->isEnabled());
    // With no row selected the menu action is disabled and can't lead here, so the method is
    // called directly to reach the warning. The list must keep its five rows.
    list()->DeleteSelectedRow();
    EXPECT_EQ(desktop.warnings, QStringList{"You MUST select an interface to delete it !"});
    EXPECT_EQ(list()->RowCount(), 5);
    // The checked row is s1 and the deleted one is s0 just above it. Afterwards s1 moves up to row
    // 2 and must bring its check mark along, which a mark tied to the row number would not do.
    ClickCheckBox(list(), 3);
    list()->SelectRow(2);
    EXPECT_TRUE(del->isEnabled());
    del->trigger();
    ASSERT_EQ(list()->RowCount(), 4);
    EXPECT_EQ(list()->RowCells(2).at(0), "s1");
    EXPECT_TRUE(list()->IsChecked(2));
    // Deleting also ends the selection, so a second trigger can't remove the row that moved up.
    EXPECT_FALSE(del->isEnabled());
}
