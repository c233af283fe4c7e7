// The whole router script as the preview shows it, every row entered through the sections'
// widgets.
#include "tests/core/router_test_support.h"
#include "tests/devices/router_sections_fixture.h"

#include <QCheckBox>

namespace {

// Enters router configurations through the section widgets and compares the script built from
// them. Steps follow what the sections need from one another: interfaces are checked before the
// protocol tab is shown, and an ACL entry is added before the access group that refers to it. Rows
// that arrive unchecked are checked before the script is read. The largest test also looks at the
// editor state a build leaves behind and at the saved file.
class RouterScript : public RouterSections {};

} // namespace

TEST_F(RouterScript, WorkedExampleGivesItsSecondHalf) {
    AddCheckedInterface("Ethernet", "0", "10.0.0.1", "/24");
    AddCheckedInterface("FastEthernet", "0/0", "192.168.1.1", "/24");

    ShowTab(1);
    CheckedList* advertise = rp()->LV_RP_Interfaces;
    Pick(rp()->CB_RPs, " OSPF");
    EXPECT_EQ(rp()->LE_RID->text(), "10.0.0.1");
    Retype(rp()->LE_RP_Number, "1");
    Click(rp()->Button_AddArea); // e0, area 0
    CheckRow(advertise, 0);
    Click(rp()->Button_AddRP);
    // The mark moves from e0 to f0/0 between the passes, so OSPF advertises only the first network
    // and RIP v2 only the second.
    CheckRow(advertise, 0, false);
    CheckRow(advertise, 1);
    Pick(rp()->CB_RPs, " RIP v2");
    Click(rp()->Button_AddRP);

    // Checked after both protocol passes, so s0 is in neither of them but can be chosen for the
    // access group.
    CheckInterface(2); // s0
    ShowTab(3);
    Retype(acls()->LE_ACLNumber, "10");
    Click(acls()->Button_AddACLEntry);
    CheckRow(acls()->LV_ACLEntries, 0);
    // s0 is row 2 of the interface list, ahead of the two interfaces appended to it, so it heads
    // the choice.
    EXPECT_EQ(acls()->CB_SelectInterface->currentText(), " s0");
    Click(acls()->Button_AddAccessGroup);
    CheckRow(acls()->LV_AccessGroup, 0);

    ShowTab(4);
    Click(routes()->Button_AddRoute);
    CheckRow(routes()->LV_Routes, 0);

    EXPECT_EQ(SecondHalf(), router_test::WorkedExampleSecondHalf());
}

TEST_F(RouterScript, NothingCheckedGivesTheFourClosingLines) {
    // These lines come even with no row checked, so the script still leaves configuration mode.
    EXPECT_EQ(SecondHalf(), (QStringList{" ", " ", "exit", " "}));
}

TEST_F(RouterScript, AWholeRouterEnteredThroughTheSections) {
    CheckInterface(2); // s0 156.36.32.2/24
    CheckInterface(4); // e0 10.20.30.2/24
    AddCheckedInterface("FastEthernet", "0/0", "192.168.1.1", "/24");

    ShowTab(1);
    CheckedList* advertise = rp()->LV_RP_Interfaces;
    ASSERT_EQ(advertise->RowCount(), 3);
    Pick(rp()->CB_RPs, " OSPF");
    Retype(rp()->LE_RP_Number, "1");
    // The area edit is not touched before this click, so s0 gets the area it starts with, 0; f0/0
    // is given area 1 below.
    Click(rp()->Button_AddArea); // s0, area 0
    Pick(rp()->CB_OSPF_Interfaces, " f0/0");
    Retype(rp()->LE_Area, "1");
    Click(rp()->Button_AddArea);
    Click(rp()->CB_NOAutoSummary);
    // Row 1, e0, stays unchecked, so OSPF and RIP v2 leave out its network 10.20.30.0.
    CheckRow(advertise, 0);
    CheckRow(advertise, 2);
    Click(rp()->Button_AddRP);
    Pick(rp()->CB_RPs, " RIP v2");
    Click(rp()->Button_AddRP);
    Pick(rp()->CB_RPs, " IGRP");
    // The number edit is shared by the protocols and still holds the 1 typed for OSPF.
    Retype(rp()->LE_RP_Number, "100");
    Retype(rp()->LE_IGRP_Variance, "1");
    Retype(rp()->LE_IGRP_HopCounts, "100");
    Click(rp()->Button_AddRP);

    ShowTab(3);
    Pick(acls()->CB_ACL, "XACL = Xtended ACL");
    Retype(acls()->LE_ACLNumber, "101");
    Pick(acls()->CB_Access, "deny");
    Pick(acls()->CB_Protocols, "tcp");
    Pick(acls()->CB_Src, "IP");
    TypeAddress(acls()->ACL_Src_IP, "10.1.1.0");
    TypeAddress(acls()->ACL_Src_SM, "0.0.0.255");
    // The destination is left alone, which is why the line ends in "any" after "eq 80".
    Retype(acls()->LE_PortApp, "80");
    Click(acls()->Button_AddACLEntry);
    CheckRow(acls()->LV_ACLEntries, 0);
    Pick(acls()->CB_SelectInterface, " e0");
    // The items carry a leading blank that the script does not double: " 101" and " out" become
    // "ip access-group 101 out".
    Pick(acls()->CB_SelectACL, " 101");
    Pick(acls()->CB_SelectDirection, " out");
    Click(acls()->Button_AddAccessGroup);
    CheckRow(acls()->LV_AccessGroup, 0);

    ShowTab(4);
    Pick(routes()->CB_SelectRoute, "Default");
    TypeAddress(routes()->IPAddress_Gateway, "10.20.30.1");
    Click(routes()->Button_AddRoute);
    CheckRow(routes()->LV_Routes, 0);

    ShowTab(5);
    const QString routeTable = "show ip route                       #     Routing Table";
    Pick(oth()->CB_OTH_Commands, routeTable);
    Click(oth()->Button_AddOTHCommand);
    Pick(oth()->CB_OTH_Commands, "show running-config");
    Click(oth()->Button_AddOTHCommand);
    // Command rows are added unchecked and would be missing from the script without this click.
    Click(oth()->Button_OTH_CheckAll);

    const QStringList lines = Preview();
    // The expected lines are a selection in script order; an interface block, for one, is named by
    // its first line only.
    EXPECT_TRUE(InOrder(lines, {"enable",
                                "configure terminal",
                                "   interface s0",
                                "   interface e0",
                                "   interface f0/0",
                                "   #     Security",
                                "   #     OSPF",
                                "   router ospf 1",
                                "      router-id 10.20.30.2",
                                "      no auto-summary",
                                "      net 156.36.32.0 0.0.0.255 area 0",
                                "      net 192.168.1.0 0.0.0.255 area 1",
                                "   exit",
                                "   #     RIP v2",
                                "   router rip",
                                "      ver 2",
                                "      net 156.36.32.0",
                                "      net 192.168.1.0",
                                "   exit",
                                "   #     IGRP",
                                "   router igrp 100",
                                "      net 156.36.0.0",
                                "      net 10.0.0.0",
                                "      net 192.168.1.0",
                                "      var 1",
                                "      metric max 100",
                                "      metric w 3 1 1 1 0 0",
                                "   exit",
                                "   access-list 101 deny tcp 10.1.1.0 0.0.0.255 eq 80 any",
                                "   interface e0",
                                "      ip access-group 101 out",
                                "   #     Default Route",
                                "   ip route 0.0.0.0 0.0.0.0 10.20.30.1",
                                "exit",
                                routeTable,
                                " ",
                                "show running-config",
                                " */"}));
    EXPECT_EQ(lines.at(lines.indexOf("show running-config") + 1), " ") << "the trailer follows";

    // The build leaves the last header's number, the OSPF router ID and the area of the last
    // continuation row (an IGRP metric row has none) in the editor's state.
    EXPECT_EQ(RouterOf(form)->Panel_Router_RoutingProtocols->Figures.RPNumber, "100");
    EXPECT_EQ(RouterOf(form)->Panel_Router_RoutingProtocols->Figures.RouterID, "10.20.30.2");
    EXPECT_EQ(RouterOf(form)->Panel_Router_RoutingProtocols->Figures.OSPFArea, "");

    // Saved, the file is the built script byte for byte.
    SaveScriptAs("router1.txt", lines);
}
