// The whole switch script as the preview shows it and the saved file holds it, every row
// entered through the sections' widgets.
#include "devices/oth_commands.h"
#include "devices/switch/switch_script.h"
#include "platform/system_settings.h"
#include "tests/devices/switch_sections_fixture.h"

#include <QCheckBox>

namespace {

// Drives the switch view through its widgets and compares the previewed script with expected lines
// for a small worked example, for rows that are present but unchecked, and for a switch with all
// five tabs filled in. Rows go in through inherited helpers, which open the tab they need and add
// a row; those for VLANs, ports and trunks also check it. Preview gives the script with its
// five-line trailer, Section the same without it. The last test also rebuilds the script from a
// snapshot of the panels and saves the previewed lines.
class SwitchScript : public SwitchSections {};

} // namespace

TEST_F(SwitchScript, WorkedExampleGivesItsFortyFourLines) {
    CheckRow(interfaces()->LV_Sw_Interfaces, 1); // f0/5 2.2.2.2
    AddCheckedVLAN("10", "sales");
    AddCheckedPort("10", "FastEthernet 0/2 = f0/2");
    // AddCheckedPort leaves tab 1 shown, so the VTP tab is opened before its domain is typed;
    // AddCheckedTrunk opens its own tab.
    ShowTab(2);
    Retype(vtp()->LE_VTP_Domain, "lab");
    AddCheckedTrunk("FastEthernet 0/3 = f0/3", "Dot1Q");

    const QStringList lines = Preview();
    // 44 script lines and five trailer lines make 49. A wrong count ends the test here, so the
    // slices below (indexes 0 to 43 and 44 to 48) come from a list of the right length.
    ASSERT_EQ(lines.size(), 44 + 5);
    EXPECT_EQ(lines.mid(0, 44), switch_test::WorkedExampleLines());
    EXPECT_EQ(lines.mid(44),
              (QStringList{" ", " ", "/**", " *\t\tconfiguration provided by Veyo NOSKA QTV v.5",
                           " */"}));
}

TEST_F(SwitchScript, NothingCheckedGivesTheBareSection) {
    // Rows in every list, none checked: the frames of their blocks only.
    AddCheckedVLAN("10", "sales");
    AddCheckedPort("10", "FastEthernet 0/2 = f0/2");
    AddCheckedTrunk("FastEthernet 0/3 = f0/3", "ISL");
    // The helper checked the row it added, so row 0 has to be unchecked again. Tab 3 is still
    // shown from that call; the two lists on tab 1 need a ShowTab first.
    CheckRow(trunk()->LV_Trunk, 0, false);
    ShowTab(1);
    CheckRow(vlans()->LV_Sw_VLANs, 0, false);
    CheckRow(vlans()->LV_Sw_Ports2VLANs, 0, false);
    EXPECT_EQ(Section(), switch_test::FramesOnlyLines());
}

TEST_F(SwitchScript, AWholeSwitchPreviewedAndSaved) {
    ShowTab(0);
    Type(interfaces()->LE_Hostname_Switch->Edit(), "SW1");
    Click(interfaces()->CB_Sw_Hostname_Ena);
    // Added before the description and No Shut are entered, so the expected VLAN 10 block holds
    // only its address line, with /24 written as 255.255.255.0.
    AddInterface("VLAN", "10", "192.168.10.2", "/24");
    // AddInterface leaves its row unchecked, and unchecked interfaces give no block. The list
    // starts with three rows, so VLAN 10 is row 3 and the FastEthernet interface added next is row
    // 4.
    ClickCheckBox(interfaces()->LV_Sw_Interfaces, 3);
    Retype(interfaces()->LE_Sw_Description, "uplink");
    Click(interfaces()->CB_Sw_NoShut);
    // The blank after 0/10 belongs to the item's text and stays in both expected interface lines.
    // The mask for /30 is 255.255.255.252.
    AddInterface("FastEthernet", "0/10 ", "10.0.0.1", "/30");
    ClickCheckBox(interfaces()->LV_Sw_Interfaces, 4);

    AddCheckedVLAN("10", "sales");
    AddCheckedVLAN("20", "ops");
    AddCheckedVLAN("30", "guests");
    AddCheckedPort("10", "FastEthernet 0/1 = f0/1");
    AddCheckedPort("20", "FastEthernet 0/2 = f0/2");
    // The text after the equals sign is " f0/9 ", with a blank at both ends, hence two blanks
    // before the port and one after it in the expected lines.
    AddCheckedPort("30", "FastEthernet 0/9 = f0/9 ");

    ShowTab(2);
    Retype(vtp()->LE_VTP_Domain, "campus");
    Click(vtp()->Button_Default_Password);
    Pick(vtp()->CB_VTP_Type, "Server");

    // 0/11 goes in before 0/0 to show that trunk blocks follow the order of the rows and are not
    // sorted by port.
    AddCheckedTrunk("FastEthernet 0/11 = f0/11", "Dot1Q");
    AddCheckedTrunk("FastEthernet 0/0 = f0/0", "ISL");

    ShowTab(4);
    const QString vlanCommand = SwitchOTHCommandItems().first();
    Pick(swOth()->CB_Sw_OTH_Commands, vlanCommand);
    Click(swOth()->Button_AddSwOTHCommand);
    Pick(swOth()->CB_Sw_OTH_Commands, SwitchOTHCommandItems().last());
    Click(swOth()->Button_AddSwOTHCommand);
    // Checks both commands at once, where the other lists had their rows checked one by one.
    Click(swOth()->Button_Sw_OTH_CheckAll);

    // Read at run time, so the expected VTP line follows whatever password the default button
    // fills in.
    const QString password = DefaultPassword();
    // The blocks follow the order of the tabs: interfaces, VLANs, ports, VTP, trunks, commands.
    // VLANs and VTP settings sit in "vlan database" blocks, so "configure terminal" is entered
    // anew after each of them.
    QStringList expected = {"enable",
                            "configure terminal",
                            "   hostname SW1",
                            " ",
                            "   no ip domain-lookup",
                            "   line con 0",
                            "      exec-timeout 0 0",
                            "      logg syn",
                            "   exit",
                            " ",
                            "   #     Interface VLAN 10",
                            "   interface VLAN 10",
                            "      ip address 192.168.10.2 255.255.255.0",
                            "   exit",
                            " ",
                            "   #     Interface F0/10 ",
                            "   interface f0/10 ",
                            "      ip address 10.0.0.1 255.255.255.252",
                            "      desc uplink",
                            "      no shut",
                            "   exit",
                            "exit",
                            " ",
                            "vlan database",
                            "   vlan 10 name sales",
                            "   vlan 20 name ops",
                            "   vlan 30 name guests",
                            "exit",
                            " ",
                            "configure terminal",
                            " ",
                            "   #     Interface  F0/1",
                            "   interface  f0/1",
                            "      switchport access vlan 10",
                            "   exit",
                            " ",
                            "   #     Interface  F0/2",
                            "   interface  f0/2",
                            "      switchport access vlan 20",
                            "   exit",
                            " ",
                            "   #     Interface  F0/9 ",
                            "   interface  f0/9 ",
                            "      switchport access vlan 30",
                            "   exit",
                            "exit",
                            " ",
                            "#     VTP Domain",
                            "vlan database",
                            "   vtp server",
                            "   vtp domain campus",
                            "   vtp password " + password,
                            "exit",
                            " ",
                            "configure terminal",
                            " ",
                            "   #     Interface  F0/11",
                            "   interface  f0/11",
                            "      switchport trunk encapsulation Dot1Q",
                            "      switchport mode trunk",
                            "   exit",
                            " ",
                            "   #     Interface  F0/0",
                            "   interface  f0/0",
                            "      switchport trunk encapsulation ISL",
                            "      switchport mode trunk",
                            "   exit",
                            "exit",
                            "exit",
                            " ",
                            vlanCommand,
                            " ",
                            SwitchOTHCommandItems().last()};
    // Keeps the trailer, which the saved file needs too; Section below reads the preview again and
    // cuts it off.
    const QStringList lines = Preview();
    EXPECT_EQ(Section(), expected);
    // The preview shows what the pure section builds from the panels' rows, then the trailer.
    QStringList built;
    // Bypasses the preview: the same panel rows go straight to the function that writes the
    // section, so a difference would come from the preview's side.
    AppendSwitchScript(built, Switch()->Snapshot());
    EXPECT_EQ(lines.mid(0, lines.size() - 5), built);

    // Saved, the file is the built script byte for byte.
    SaveScriptAs("switch1.txt", lines);
}
