// The switch's Interfaces, Create VLANs, VTP Domain and TRUNK sections through their real
// widgets: picks, typed texts, Enter keys, clicked boxes and rows, and the Delete items.
#include "devices/hostname_controls.h"
#include "devices/switch/port_pool.h"
#include "platform/system_settings.h"
#include "tests/devices/switch_sections_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>

namespace {

// Drives the switch's four sections through their widgets and checks the list rows, the combos'
// contents, the enabled state of buttons and the script lines. An editor's values become a list
// row on Add, and checked rows feed the script and, for VLANs, the choice offered to ports. Ports
// come from two separate pools, one for VLANs and one for trunks: an Add takes the port out and a
// Delete gives it back at the end. Much of the checking concerns what stays chosen after such a
// step, since the two pools differ there.
class SwitchPanels : public SwitchSections {
protected:
    // Added rows go to the end, so this is the row of the latest Add. The list must not be empty,
    // which its three sample rows ensure at the start.
    QStringList LastInterfaceRow() {
        CheckedList* list = interfaces()->LV_Sw_Interfaces;
        return list->RowCells(list->RowCount() - 1);
    }
    QStringList VLANChoices() { return Items(vlans()->CB_Sw_SelectVLAN); }
    // Adds as many port rows as the pool holds items, each with the port shown.
    void EmptyPortPool() {
        // The loop ends only because each click takes the shown port out of the pool and leaves
        // another one chosen; an Add that took nothing would keep it running.
        while (vlans()->CB_Sw_SelectInterface->count() > 0)
            Click(vlans()->Button_AddPorts2VLANs);
    }
};

} // namespace

TEST_F(SwitchPanels, StartState) {
    EXPECT_EQ(form->Label_Header->text(), "Configure Switch.[Interfaces]");
    SwitchInterfacesPanel* in = interfaces();
    EXPECT_EQ(Items(in->CB_SW_Interface), (QStringList{"FastEthernet", "VLAN"}));
    EXPECT_EQ(in->CB_SW_Interface->currentText(), "FastEthernet");
    // Thirteen numbers, 0/0 to 0/12, are offered here, one more than the twelve ports of each
    // pool. Some items end in a blank, which is part of the text to pick.
    EXPECT_EQ(in->CB_SW_FastEthernet_Number->count(), 13);
    EXPECT_EQ(in->CB_SW_FastEthernet_Number->itemText(10), "0/10 ");
    EXPECT_EQ(in->CB_SW_FastEthernet_Number->currentText(), "0/0");
    EXPECT_EQ(in->CB_Sw_SM->currentText(), "/8");
    // The prefixes run from /8 to /32, so 32 - 8 + 1 = 25 items.
    EXPECT_EQ(in->CB_Sw_SM->count(), 25);
    EXPECT_EQ(in->SW_Interface_IP->text(), "0.0.0.0");
    EXPECT_EQ(in->SW_Interface_SM->text(), "255.0.0.0");
    EXPECT_FALSE(in->Button_Sw_AddInterface->isEnabled());
    EXPECT_FALSE(in->CB_Sw_Hostname_Ena->isEnabled());
    EXPECT_EQ(in->LE_Sw_Description->text(), "     this description is optional");
    EXPECT_EQ(in->Image_Switch->toolTip(), "Switch 3550");
    // Both numbers have one place; at start it shows the port numbers, as after choosing
    // FastEthernet: the VLAN edit under them is hidden and takes no focus.
    EXPECT_TRUE(in->CB_SW_FastEthernet_Number->isVisible());
    EXPECT_FALSE(in->Edit_Vlan_Number->isVisible());
    EXPECT_FALSE(in->Edit_Vlan_Number->isEnabled());
    EXPECT_EQ(in->CB_SW_FastEthernet_Number->geometry(), in->Edit_Vlan_Number->geometry());
    // The two controls share one rectangle, so the geometry alone can't tell which one a click
    // would reach; childAt finds the visible one.
    EXPECT_EQ(in->childAt(in->Edit_Vlan_Number->geometry().center()),
              in->CB_SW_FastEthernet_Number);
    EXPECT_EQ(Rows(in->LV_Sw_Interfaces),
              (QStringList{"[ ] VLAN 1|1.1.1.1|255.255.255.0||", "[ ] f0/5|2.2.2.2|255.255.255.0||",
                           "[ ] VLAN 5|156.36.32.2|255.255.255.0||"}));

    SwitchVLANsPanel* v = vlans();
    EXPECT_FALSE(v->Button_AddVLAN->isEnabled());
    EXPECT_EQ(v->CB_Sw_SelectVLAN->count(), 0);
    for (QComboBox* pool : {v->CB_Sw_SelectInterface, trunk()->CB_Trunk_Interfaces}) {
        EXPECT_EQ(Items(pool), SwitchPortChoices());
        EXPECT_EQ(pool->currentIndex(), 0);
    }
    // The short name is kept with the blank that follows the "=" in the combo's item. The trunk's
    // counterpart below starts empty although its combo also shows the first port.
    EXPECT_EQ(v->Port2VLANInterface, " f0/0");
    // Their panels are hidden, and so disabled, while the Interfaces section shows.
    EXPECT_TRUE(v->Button_AddPorts2VLANs->isEnabledTo(v));
    EXPECT_EQ(trunk()->TrunkInterface, "");
    EXPECT_TRUE(trunk()->Button_AddTrunk->isEnabledTo(trunk()));
    EXPECT_EQ(Items(trunk()->CB_Trunk_Encapsulation), (QStringList{"ISL", "Dot1Q"}));
    EXPECT_EQ(vtp()->LE_VTP_Domain->text(), "");
    EXPECT_EQ(vtp()->LE_VTP_Password->text(), "");
    EXPECT_EQ(vtp()->CB_VTP_Type->currentText(), "Server");
    for (CheckedList* list :
         {in->LV_Sw_Interfaces, v->LV_Sw_VLANs, v->LV_Sw_Ports2VLANs, trunk()->LV_Trunk})
        EXPECT_FALSE(list->DeleteItem()->isEnabled()) << list->objectName().toStdString();
    ShowTab(1);
    EXPECT_TRUE(v->Button_AddPorts2VLANs->isEnabled());
    EXPECT_FALSE(v->Button_AddVLAN->isEnabled());
    // The sample rows are in the list but unchecked, so they add nothing to the script.
    EXPECT_EQ(Section(), switch_test::BareLines());
}

// A VLAN row's caption is "VLAN " and the number, a port's is "f" and the number: "0/10 " gives
// "f0/10 " with its blank kept. An empty VLAN number is accepted and leaves "VLAN ". The cases
// alternate between the types so that each pick swaps the two number controls.
TEST_F(SwitchPanels, InterfaceRowsOfBothForms) {
    struct Case {
        const char* type;
        const char* number;
        const char* caption;
    };
    const Case cases[] = {
        {"VLAN", "20", "VLAN 20"},
        {"FastEthernet", "0/10 ", "f0/10 "},
        {"VLAN", "", "VLAN "},
        {"FastEthernet", "0/12", "f0/12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        AddInterface(c.type, c.number, "10.1.1.1", "/24");
        EXPECT_EQ(LastInterfaceRow(),
                  (QStringList{c.caption, "10.1.1.1", "255.255.255.0", "", ""}));
        const bool port = QString(c.type) == "FastEthernet";
        EXPECT_EQ(interfaces()->CB_SW_FastEthernet_Number->isVisible(), port);
        EXPECT_EQ(interfaces()->CB_SW_FastEthernet_Number->isEnabled(), port);
        EXPECT_EQ(interfaces()->Edit_Vlan_Number->isVisible(), !port);
        EXPECT_EQ(interfaces()->Edit_Vlan_Number->isEnabled(), !port);
    }
    // The editor keeps its values and its button: the same row can be added again.
    Click(interfaces()->Button_Sw_AddInterface);
    EXPECT_EQ(LastInterfaceRow().at(0), "f0/12");
}

// The switch's editor is filled in first, then the router's Add runs with other values, and only
// then is the switch's row added. The row must come from the switch's own controls, with nothing
// carried over from the router's type, description or clock rate.
TEST_F(SwitchPanels, OwnTypeComboAfterTheRoutersAddAndOwnDescription) {
    ShowTab(0);
    Pick(interfaces()->CB_SW_Interface, "VLAN");
    Retype(interfaces()->Edit_Vlan_Number, "7");
    TypeAddress(interfaces()->SW_Interface_IP, "10.7.7.1");
    Retype(interfaces()->LE_Sw_Description, "office");
    Click(interfaces()->CB_Sw_NoShut);

    // The router's editor, with its own description, serial DCE and a clock rate.
    RunView(form, "Router1");
    RouterInterfacesPanel* router = RouterOf(form)->Panel_Router_Interfaces;
    Pick(router->CB_InterfaceType, "Serial");
    Click(router->RB_DCE);
    Pick(router->CB_ClockRate, " 64000");
    Retype(router->LE_Description, "wan link");
    TypeAddress(router->ConfigRouter_IP, "10.0.0.1");
    Click(router->Button_AddInterface);

    RunView(form, "Switch1");
    Click(interfaces()->Button_Sw_AddInterface);
    EXPECT_EQ(LastInterfaceRow(),
              (QStringList{"VLAN 7", "10.7.7.1", "255.0.0.0", "office", "no shut"}));
    EXPECT_EQ(interfaces()->LV_Sw_Interfaces->model()->columnCount(), 5) << "no clock-rate cell";

    // Emptied, the edit shows its placeholder again, which is no description.
    Retype(interfaces()->LE_Sw_Description, "");
    EXPECT_EQ(interfaces()->LE_Sw_Description->text(), "     this description is optional");
    // A second click clears the box set at the start of the test, so the last cell of the next row
    // is empty.
    Click(interfaces()->CB_Sw_NoShut);
    Click(interfaces()->Button_Sw_AddInterface);
    EXPECT_EQ(LastInterfaceRow(), (QStringList{"VLAN 7", "10.7.7.1", "255.0.0.0", "", ""}));
    // The router's row kept its own description.
    EXPECT_EQ(router->LV_Interfaces->RowCells(5).at(4), "wan link");
}

// A /20 sets 16 + 4 bits, so the third octet is 11110000, or 240. The form's Prefix gets the
// digits without the slash. /8 comes last because it is the starting choice: here it is a real
// change from /32.
TEST_F(SwitchPanels, MaskComboWritesThePrefixAndTheMask) {
    const std::pair<const char*, const char*> cases[] = {
        {"/20", "255.255.240.0"}, {"/32", "255.255.255.255"}, {"/8", "255.0.0.0"}};
    for (const auto& [prefix, mask] : cases) {
        Pick(interfaces()->CB_Sw_SM, prefix);
        EXPECT_EQ(interfaces()->SW_Interface_SM->text(), mask) << prefix;
        EXPECT_EQ(form->Prefix.digits, QString(prefix).mid(1));
    }
}

TEST_F(SwitchPanels, AddInterfaceNeedsAddressAndMask) {
    QPushButton* add = interfaces()->Button_Sw_AddInterface;
    for (const char* prefix : {"/8", "/24", "/32"}) {
        Pick(interfaces()->CB_Sw_SM, prefix);
        EXPECT_FALSE(add->isEnabled()) << "0.0.0.0 with " << prefix;
    }
    Retype(interfaces()->SW_Interface_IP->field(3), "9");
    EXPECT_TRUE(add->isEnabled());
    // The mask can be typed over without the combo. All four octets at zero count as no mask, and
    // the next pick writes a mask again and so enables the button.
    for (int i = 0; i < 4; ++i)
        Retype(interfaces()->SW_Interface_SM->field(i), "0");
    EXPECT_FALSE(add->isEnabled());
    Pick(interfaces()->CB_Sw_SM, "/16");
    EXPECT_TRUE(add->isEnabled());
}

TEST_F(SwitchPanels, InterfaceListDeleteAndCheckAll) {
    CheckedList* list = interfaces()->LV_Sw_Interfaces;
    list->DeleteSelectedRow(); // as the item would, were it enabled
    EXPECT_EQ(desktop.warnings, QStringList{"You MUST select an interface to delete it !"});
    // Row 1 is f0/5, so VLAN 5 moves up from index 2 to 1.
    DeleteRow(list, 1);
    EXPECT_EQ(list->RowCount(), 2);
    EXPECT_EQ(list->RowCells(1).at(0), "VLAN 5");
    Click(interfaces()->Button_Sw_CheckAll);
    EXPECT_TRUE(list->IsChecked(0) && list->IsChecked(1));
    const QStringList lines = Section();
    // The unindented "exit" comes last and closes the script's section, after the indented "exit"
    // of each interface.
    EXPECT_TRUE(InOrder(lines, {" ", "   #     Interface VLAN 1", "   interface VLAN 1",
                                "      ip address 1.1.1.1 255.255.255.0", "   exit", " ",
                                "   #     Interface VLAN 5", "   interface VLAN 5",
                                "      ip address 156.36.32.2 255.255.255.0", "   exit", "exit"}));
    Click(interfaces()->Button_Sw_UncheckAll);
    EXPECT_EQ(Section(), switch_test::BareLines());
}

// Only the number decides whether a VLAN can be added: a name alone leaves the button disabled,
// and Enter in the name edit follows the same rule. Enter in the number edit never adds, it only
// moves the focus.
TEST_F(SwitchPanels, VLANEditorEnableRuleAndEnterKeys) {
    ShowTab(1);
    SwitchVLANsPanel* v = vlans();
    Retype(v->LE_VLAN_Name, "sales");
    EXPECT_FALSE(v->Button_AddVLAN->isEnabled());
    QTest::keyClick(v->LE_VLAN_Name->Edit(), Qt::Key_Return);
    EXPECT_EQ(v->LV_Sw_VLANs->RowCount(), 0) << "Enter with an empty number adds nothing";

    Retype(v->LE_VLAN_Number, "10");
    EXPECT_TRUE(v->Button_AddVLAN->isEnabled());
    QTest::keyClick(v->LE_VLAN_Number->Edit(), Qt::Key_Return);
    EXPECT_TRUE(v->LE_VLAN_Name->Edit()->hasFocus()) << "Enter moves on to the name";
    EXPECT_EQ(v->LV_Sw_VLANs->RowCount(), 0);
    QTest::keyClick(v->LE_VLAN_Name->Edit(), Qt::Key_Enter); // the keypad's Enter
    EXPECT_EQ(Rows(v->LV_Sw_VLANs), QStringList{"[ ] 10|sales"});
    EXPECT_EQ(v->LE_VLAN_Number->text(), "10") << "the edits keep their texts";
    // The key is typed into the name edit, so the text becomes "salesa", which the next Add shows.
    // That Add also repeats number 10: duplicates are not refused.
    QTest::keyClick(v->LE_VLAN_Name->Edit(), Qt::Key_A);
    EXPECT_EQ(v->LV_Sw_VLANs->RowCount(), 1) << "other keys add nothing";
    Click(v->Button_AddVLAN);
    EXPECT_EQ(Rows(v->LV_Sw_VLANs), (QStringList{"[ ] 10|sales", "[ ] 10|salesa"}));
    Retype(v->LE_VLAN_Number, "");
    EXPECT_FALSE(v->Button_AddVLAN->isEnabled());
}

// The combo lists the numbers of the checked rows in row order, not in the order they were
// checked. It is filled anew when a check changes or a row is added, and each refill goes back to
// its first item, even if the new row is unchecked.
TEST_F(SwitchPanels, VLANChoiceFollowsTheCheckedRows) {
    ShowTab(1);
    SwitchVLANsPanel* v = vlans();
    CheckedList* list = v->LV_Sw_VLANs;
    for (const char* number : {"10", "20", "30"}) {
        Retype(v->LE_VLAN_Number, number);
        Retype(v->LE_VLAN_Name, QString("v") + number);
        Click(v->Button_AddVLAN);
    }
    EXPECT_EQ(VLANChoices(), QStringList{}) << "new rows are unchecked";
    CheckRow(list, 1);
    EXPECT_EQ(VLANChoices(), QStringList{"20"});
    CheckRow(list, 2);
    EXPECT_EQ(VLANChoices(), (QStringList{"20", "30"}));
    Pick(v->CB_Sw_SelectVLAN, "30");
    CheckRow(list, 0);
    EXPECT_EQ(VLANChoices(), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(v->CB_Sw_SelectVLAN->currentText(), "10") << "back to the first checked VLAN";
    Pick(v->CB_Sw_SelectVLAN, "30");
    Click(v->Button_AddVLAN); // a fourth row, "30" again, unchecked
    EXPECT_EQ(v->CB_Sw_SelectVLAN->currentText(), "10");
    CheckRow(list, 3);
    EXPECT_EQ(VLANChoices(), (QStringList{"10", "20", "30", "30"})) << "duplicates kept";
    // Unchecking row 0 takes 10 out and leaves 20 and both entries of 30.
    CheckRow(list, 0, false);
    EXPECT_EQ(VLANChoices(), (QStringList{"20", "30", "30"}));
    Pick(v->CB_Sw_SelectVLAN, "30");
    SelectRow(list, 2);
    EXPECT_EQ(v->CB_Sw_SelectVLAN->currentText(), "30") << "a selection changes no choice";

    // A deleted VLAN is no longer offered, down to the last one.
    DeleteRow(list, 1);
    EXPECT_EQ(VLANChoices(), (QStringList{"30", "30"}));
    Click(v->Button_UncheckAll_Sw_VLANs);
    EXPECT_EQ(VLANChoices(), QStringList{});
    Click(v->Button_CheckAll_Sw_VLANs);
    EXPECT_EQ(VLANChoices(), (QStringList{"10", "30", "30"}));
    // Chosen by index because two items read "30", and a text could not tell the second from the
    // first.
    v->CB_Sw_SelectVLAN->setCurrentIndex(2);
    // All rows are checked already, so no check changes and the combo is not refilled; a refill
    // would have gone back to index 0.
    Click(v->Button_CheckAll_Sw_VLANs);
    EXPECT_EQ(v->CB_Sw_SelectVLAN->currentIndex(), 2)
        << "a press that turns no row keeps the choice";
    while (list->RowCount() > 0)
        DeleteRow(list, 0);
    EXPECT_EQ(VLANChoices(), QStringList{});
    // With the list empty nothing can be selected, and this is the first warning of the whole
    // test: the deletes above gave none.
    list->DeleteSelectedRow();
    EXPECT_EQ(desktop.warnings, QStringList{"You MUST select a VLAN entry to delete it !"});
}

// Follows the VLAN port pool through its whole cycle: emptied by adds, partly refilled by deletes,
// then used again. The button depends on a port being chosen, not just on the pool having items.
TEST_F(SwitchPanels, PortPoolEmptiedAndRefilledAtItsEnd) {
    ShowTab(1);
    SwitchVLANsPanel* v = vlans();
    CheckedList* ports = v->LV_Sw_Ports2VLANs;
    Click(v->Button_AddPorts2VLANs);
    EXPECT_EQ(Rows(ports), QStringList{"[ ] | f0/0"}) << "no VLAN checked gives an empty VLAN";
    EXPECT_EQ(v->CB_Sw_SelectInterface->currentText(), "FastEthernet 0/1 = f0/1");
    EXPECT_EQ(v->Port2VLANInterface, " f0/1");
    EXPECT_TRUE(v->Button_AddPorts2VLANs->isEnabled());

    // The first port was added above, so the eleven left bring the list to 12 rows.
    EmptyPortPool();
    EXPECT_EQ(ports->RowCount(), 12);
    EXPECT_EQ(ports->RowCells(9).at(1), " f0/9 ");
    EXPECT_EQ(v->CB_Sw_SelectInterface->count(), 0);
    EXPECT_EQ(v->CB_Sw_SelectInterface->currentText(), "");
    EXPECT_EQ(v->Port2VLANInterface, "");
    EXPECT_FALSE(v->Button_AddPorts2VLANs->isEnabled());

    DeleteRow(ports, 3); // f0/3
    EXPECT_EQ(Items(v->CB_Sw_SelectInterface), QStringList{"FastEthernet 0/3 = f0/3"});
    // After the pool has been empty, a returned port doesn't become the choice, so
    // Port2VLANInterface has nothing to give and Add stays disabled until the user picks.
    EXPECT_EQ(v->CB_Sw_SelectInterface->currentIndex(), -1) << "given back, not chosen";
    EXPECT_FALSE(v->Button_AddPorts2VLANs->isEnabled());

    // Port 9 comes back with two blanks before the "=" and its short name unchanged.
    DeleteRow(ports, 8); // f0/9
    EXPECT_EQ(Items(v->CB_Sw_SelectInterface),
              (QStringList{"FastEthernet 0/3 = f0/3", "FastEthernet 0/9  = f0/9 "}));
    Pick(v->CB_Sw_SelectInterface, "FastEthernet 0/9  = f0/9 ");
    EXPECT_EQ(v->Port2VLANInterface, " f0/9 ");
    EXPECT_TRUE(v->Button_AddPorts2VLANs->isEnabled());
    Click(v->Button_AddPorts2VLANs);
    EXPECT_EQ(ports->RowCells(ports->RowCount() - 1).at(1), " f0/9 ");
    EXPECT_EQ(v->CB_Sw_SelectInterface->currentText(), "FastEthernet 0/3 = f0/3");

    EXPECT_FALSE(ports->DeleteItem()->isEnabled());
    // Called directly, since the menu item is disabled without a selection. It warns and removes
    // nothing: 12 rows, less two deletes, plus one add, are 11.
    v->DeletePort2VLANEntry1Click();
    EXPECT_EQ(ports->RowCount(), 11);
    EXPECT_EQ(desktop.warnings, QStringList{"You MUST select a Port2VLAN entry to delete it !"});
}

// A port given back goes to the end of the pool and leaves the combo's choice alone, so the next
// Add takes f0/2, the port shown, and not the returned f0/0.
TEST_F(SwitchPanels, PortDeleteLeavesTheChoiceAndTheNextAddUsesThePortShown) {
    AddCheckedVLAN("10", "sales");
    SwitchVLANsPanel* v = vlans();
    Click(v->Button_AddPorts2VLANs); // f0/0
    Click(v->Button_AddPorts2VLANs); // f0/1
    ASSERT_EQ(v->CB_Sw_SelectInterface->currentText(), "FastEthernet 0/2 = f0/2");
    DeleteRow(v->LV_Sw_Ports2VLANs, 0);
    EXPECT_EQ(v->CB_Sw_SelectInterface->currentText(), "FastEthernet 0/2 = f0/2");
    EXPECT_EQ(Items(v->CB_Sw_SelectInterface).last(), "FastEthernet 0/0 = f0/0");
    Click(v->Button_AddPorts2VLANs);
    EXPECT_EQ(Rows(v->LV_Sw_Ports2VLANs), (QStringList{"[ ] 10| f0/1", "[ ] 10| f0/2"}));
    // The port rows keep their VLAN when the VLAN row goes.
    DeleteRow(v->LV_Sw_VLANs, 0);
    // The VLAN number was copied into the port row at Add time and is not looked up again.
    EXPECT_EQ(v->LV_Sw_Ports2VLANs->RowCells(0).at(0), "10");
}

// Unlike the VLAN pool, this one goes back to its first item after an Add and also after a Delete.
// The item shown and TrunkInterface can therefore differ: an Add empties the field while the combo
// already shows the next port.
TEST_F(SwitchPanels, TrunkPoolAndItsDeleteChoosingTheFirstItem) {
    ShowTab(3);
    SwitchTrunkPanel* t = trunk();
    Pick(t->CB_Trunk_Interfaces, "FastEthernet 0/3 = f0/3");
    EXPECT_EQ(t->TrunkInterface, " f0/3");
    Pick(t->CB_Trunk_Encapsulation, "Dot1Q");
    Click(t->Button_AddTrunk);
    EXPECT_EQ(Rows(t->LV_Trunk), QStringList{"[ ]  f0/3|Dot1Q"});
    EXPECT_EQ(t->CB_Trunk_Interfaces->currentText(), "FastEthernet 0/0 = f0/0");
    EXPECT_EQ(t->TrunkInterface, "") << "until the next Add or a pick";
    EXPECT_TRUE(t->Button_AddTrunk->isEnabled());
    Pick(t->CB_Trunk_Interfaces, "FastEthernet 0/5 = f0/5");
    DeleteRow(t->LV_Trunk, 0);
    // The delete overrides the user's pick of f0/5, where the VLAN section would have kept it.
    EXPECT_EQ(t->CB_Trunk_Interfaces->currentText(), "FastEthernet 0/0 = f0/0");
    EXPECT_EQ(Items(t->CB_Trunk_Interfaces).last(), "FastEthernet 0/3 = f0/3");

    // Each Add takes the first item, so the rows come in pool order: 0, 1, 2, 4, 5, 6, 7, 8, 9 and
    // so on, with 3 at the end. That puts f0/9 at index 8.
    while (t->CB_Trunk_Interfaces->count() > 0)
        Click(t->Button_AddTrunk);
    EXPECT_EQ(t->LV_Trunk->RowCount(), 12);
    EXPECT_FALSE(t->Button_AddTrunk->isEnabled());
    DeleteRow(t->LV_Trunk, 8); // f0/9, the given-back f0/3 being last
    EXPECT_EQ(t->LV_Trunk->RowCount(), 11);
    EXPECT_EQ(Items(t->CB_Trunk_Interfaces), QStringList{"FastEthernet 0/9  = f0/9 "});
    EXPECT_EQ(t->CB_Trunk_Interfaces->currentIndex(), 0) << "the delete chooses the first item";
    EXPECT_FALSE(t->Button_AddTrunk->isEnabled()) << "until the user changes the combo";
    // The item is already the current one, so the button comes back through the act of choosing
    // and not through a changed index.
    Pick(t->CB_Trunk_Interfaces, "FastEthernet 0/9  = f0/9 ");
    EXPECT_TRUE(t->Button_AddTrunk->isEnabled());
    Click(t->Button_AddTrunk);
    EXPECT_EQ(t->LV_Trunk->RowCells(11).at(0), " f0/9 ");

    EXPECT_FALSE(t->LV_Trunk->DeleteItem()->isEnabled());
    t->DeleteTRUNKentry1Click();
    EXPECT_EQ(desktop.warnings, QStringList{"You MUST select a TRUNK entry to delete it !"});
    EXPECT_EQ(t->LV_Trunk->RowCount(), 12);
}

// The same port is used in both sections: taking f0/4 for a VLAN leaves it in the trunk pool, and
// the trunk's Add then takes nothing more from the VLAN pool.
TEST_F(SwitchPanels, ThePoolsAreIndependent) {
    AddCheckedPort("", "FastEthernet 0/4 = f0/4");
    EXPECT_EQ(trunk()->CB_Trunk_Interfaces->count(), 12);
    AddCheckedTrunk("FastEthernet 0/4 = f0/4", "ISL");
    EXPECT_EQ(vlans()->CB_Sw_SelectInterface->count(), 11);
    EXPECT_EQ(trunk()->CB_Trunk_Interfaces->count(), 11);
}

TEST_F(SwitchPanels, VTPDefaultsHaveTheirOwnSettings) {
    ShowTab(2);
    // The setting outlives the panels' edits, so it is kept here and put back right after the two
    // clicks, before any check.
    const QString shippedPassword = DefaultPassword();
    SetDefaultPassword("pass-1");
    Click(vtp()->Button_Default_Domain);
    Click(vtp()->Button_Default_Password);
    SetDefaultPassword(shippedPassword);
    // The changed password must not show up here: the domain's default is a setting of its own.
    EXPECT_EQ(vtp()->LE_VTP_Domain->text(), "vardo") << "the default VTP domain as shipped";
    EXPECT_EQ(vtp()->VTPDomain, "vardo");
    EXPECT_EQ(vtp()->LE_VTP_Password->text(), "pass-1");
    EXPECT_EQ(vtp()->VTPPassword, "pass-1");
    const QStringList lines = Section();
    EXPECT_TRUE(InOrder(lines, {"#     VTP Domain", "vlan database", "   vtp server",
                                "   vtp domain vardo", "   vtp password pass-1", "exit"}));

    Pick(vtp()->CB_VTP_Type, "Client");
    Retype(vtp()->LE_VTP_Domain, "lab");
    EXPECT_TRUE(InOrder(Section(), {"   vtp client", "   vtp domain lab"}));
    // The domain decides whether the block is written. The password is still pass-1, yet without a
    // domain the whole block is left out, heading included.
    Retype(vtp()->LE_VTP_Domain, "");
    EXPECT_FALSE(Section().contains("#     VTP Domain"));
}

// The password is readable only while its edit has the focus. Clicking another button takes the
// focus away, which masks the text again without changing it.
TEST_F(SwitchPanels, VTPPasswordMaskedExceptWhileEdited) {
    ShowTab(2);
    QLineEdit* password = vtp()->LE_VTP_Password->Edit();
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    Retype(password, "s3cret");
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    Click(vtp()->Button_Default_Domain);
    EXPECT_FALSE(password->hasFocus());
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(vtp()->VTPPassword, "s3cret");
}

TEST_F(SwitchPanels, PastedLineBreaksStayOutOfTheScript) {
    ShowTab(1);
    QLineEdit* name = vlans()->LE_VLAN_Name->Edit();
    Retype(name, "ab");
    // Between "a" and "b", so the paste has text on both sides.
    name->setCursorPosition(1);
    QApplication::clipboard()->setText("X\r\nconfigure terminal\n");
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "aX configure terminal b");
    // The paste is 21 characters long: "X", a blank for "\r\n", the 18 of "configure terminal" and
    // a blank for the last "\n". Starting at 1, the cursor ends at 22, just before "b".
    EXPECT_EQ(name->cursorPosition(), 22);

    ShowTab(2);
    QLineEdit* domain = vtp()->LE_VTP_Domain->Edit();
    domain->setFocus();
    QApplication::clipboard()->setText("lab\nvtp mode transparent");
    QTest::keyClick(domain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(vtp()->VTPDomain, "lab vtp mode transparent");
    // Texts set by code go through the same change as pasted ones, and a tab turns into a blank as
    // well.
    vtp()->LE_VTP_Password->setText("pw\tx\ny");
    EXPECT_EQ(vtp()->VTPPassword, "pw x y");

    ShowTab(0);
    interfaces()->LE_Sw_Description->setText("up\nlink");
    EXPECT_EQ(interfaces()->LE_Sw_Description->text(), "up link");
    Pick(interfaces()->CB_SW_Interface, "VLAN");
    interfaces()->Edit_Vlan_Number->setText("9\r\n1");
    EXPECT_EQ(interfaces()->Edit_Vlan_Number->text(), "9 1");
    // 0x20 is the blank. A lower code would be a tab, a line break or another control character
    // left inside a script line.
    for (const QString& line : Section())
        for (QChar c : line)
            EXPECT_GE(c.unicode(), 0x20) << line.toStdString();
}
