// The Routing Protocols section through its widgets: the advertise list rebuilt from the checked
// router interfaces, the protocol groups, Add RP and its trace file.
#include "platform/time_stamp.h"
#include "tests/devices/router_sections_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>

namespace {

// Checks how the checked router interfaces become the advertise list and how Add RP turns that
// list into protocol rows. Showing tab 1 rebuilds the advertise list, so the tests check
// interfaces first, then show the tab, pick a protocol and press the button. The panel's Figures
// carries state from one pass to the next: which protocols were added, and the current number,
// router ID and area, some of which a script build overwrites. IGRP and EIGRP passes also write a
// trace file, and its name is worked out here from the test's clock.
class RoutingProtocols : public RouterSections {
protected:
    QString TraceName() {
        QString stamp;
        // TimeStamp returns its text through the last argument; the test's clock gives
        // 14_5_9_March_7_2007, with the numbers unpadded.
        TimeStamp(1, Desktop().Now(), stamp);
        return "getIGRPNet_" + stamp + ".txt";
    }
};

} // namespace

TEST_F(RoutingProtocols, ShowingTheTabRebuildsTheAdvertiseListFromTheCheckedInterfaces) {
    CheckInterface(2);                                      // s0 156.36.32.2
    AddCheckedInterface("Ethernet", "1", "1.1.1.1", "/24"); // the address of l0
    CheckInterface(0);                                      // l0 1.1.1.1

    ShowTab(1);
    EXPECT_EQ(Rows(rp()->LV_RP_Interfaces),
              (QStringList{"[ ] l0|1.1.1.0|1.1.1.1|255.255.255.0",
                           "[ ] s0|156.36.32.0|156.36.32.2|255.255.255.0",
                           "[ ] e1|1.1.1.0|1.1.1.1|255.255.255.0"}));
    EXPECT_EQ(Items(rp()->CB_OSPF_Interfaces), (QStringList{" l0", " s0", " e1"}));
    EXPECT_EQ(rp()->CB_OSPF_Interfaces->currentText(), " l0");
    EXPECT_EQ(rp()->LE_RID->text(), "1.1.1.1");

    // Check marks go, and the pick is kept while the choice shows its first item again. The
    // interface choice is on the screen with OSPF only.
    Pick(rp()->CB_RPs, " OSPF");
    Pick(rp()->CB_OSPF_Interfaces, " s0");
    // The combo's items start with a blank, which the stored name does not have.
    EXPECT_EQ(rp()->OSPFInterface, "s0");
    CheckRow(rp()->LV_RP_Interfaces, 1);
    ShowTab(1);
    EXPECT_FALSE(rp()->LV_RP_Interfaces->IsChecked(1));
    EXPECT_EQ(rp()->CB_OSPF_Interfaces->currentText(), " l0");
    EXPECT_EQ(rp()->OSPFInterface, "s0");

    ShowTab(0);
    // With no interface checked, the next showing of the tab must empty the list, the combo and
    // the router ID instead of leaving old values.
    Click(interfaces()->Button_UncheckAll);
    ShowTab(1);
    EXPECT_EQ(rp()->LV_RP_Interfaces->RowCount(), 0);
    EXPECT_EQ(rp()->CB_OSPF_Interfaces->count(), 0);
    EXPECT_EQ(rp()->LE_RID->text(), "");
}

TEST_F(RoutingProtocols, EachProtocolShowsItsOwnControls) {
    RouterRoutingProtocolsPanel* p = rp();
    const QList<QWidget*> all = {p->LE_RP_Number,     p->LE_RID,           p->CB_OSPF_Interfaces,
                                 p->LE_Area,          p->Button_AddArea,   p->CB_Area,
                                 p->CB_NOAutoSummary, p->LE_IGRP_Variance, p->LE_IGRP_HopCounts,
                                 p->LE_IGRP_Metric,   p->CB_ISIS_Type};
    // Returns the widgets in the order of the list above, so the expected lists in the cases must
    // keep that order too.
    auto shown = [&] {
        QList<QWidget*> widgets;
        for (QWidget* w : all)
            if (w->isVisible() && w->isEnabled())
                widgets << w;
        return widgets;
    };
    ShowTab(1);
    EXPECT_EQ(shown(), QList<QWidget*>{}) << "start";
    EXPECT_EQ(p->LE_RP_Number->EditLabel()->text(), "AS #:");
    EXPECT_FALSE(p->Button_RefreshRID->isVisible());

    struct Case {
        const char* item;
        QList<QWidget*> controls;
        const char* numberLabel;
    };
    const Case cases[] = {
        {" OSPF",
         {p->LE_RP_Number, p->LE_RID, p->CB_OSPF_Interfaces, p->LE_Area, p->Button_AddArea,
          p->CB_Area, p->CB_NOAutoSummary},
         "OSPF #:"},
        {" IGRP",
         {p->LE_RP_Number, p->LE_IGRP_Variance, p->LE_IGRP_HopCounts, p->LE_IGRP_Metric},
         "AS #:"},
        {" EIGRP",
         {p->LE_RP_Number, p->CB_NOAutoSummary, p->LE_IGRP_Variance, p->LE_IGRP_Metric},
         "AS #:"},
        {" ISIS", {p->CB_ISIS_Type}, nullptr},
        {" RIP v2", {}, nullptr},
    };
    // The cases run one after another on the same panel, so a control left over from the protocol
    // before would show up too, such as the hop count edit of IGRP under EIGRP.
    for (const Case& c : cases) {
        Pick(p->CB_RPs, c.item);
        EXPECT_EQ(shown(), c.controls) << c.item;
        if (c.numberLabel) {
            EXPECT_EQ(p->LE_RP_Number->EditLabel()->text(), c.numberLabel) << c.item;
        }
    }
    // The box and the metric edit of EIGRP do not cover each other.
    Pick(p->CB_RPs, " EIGRP");
    EXPECT_FALSE(p->CB_NOAutoSummary->geometry().intersects(p->LE_IGRP_Metric->geometry()));
}

TEST_F(RoutingProtocols, OnlyTheFirstPassOfAProtocolAddsCheckedRows) {
    AddCheckedInterface("FastEthernet", "0/0", "192.168.1.1", "/24");
    ShowTab(1);
    CheckRow(rp()->LV_RP_Interfaces, 0);
    // A pass adds a header and one row for the checked interface. RIP v1 sets RIPAdded, which RIP
    // v2 shares, so the second pass comes in unchecked; ISIS has its own flag and counts as a
    // first pass.
    Click(rp()->Button_AddRP); // the combo shows " RIP v1"
    Pick(rp()->CB_RPs, " RIP v2");
    Click(rp()->Button_AddRP);
    Pick(rp()->CB_RPs, " ISIS");
    Click(rp()->Button_AddRP);
    EXPECT_EQ(Rows(rp()->LV_RPs),
              (QStringList{"[x] RIP v1|||||", "[x] |||192.168.1.0||", "[ ] RIP v2|||||",
                           "[ ] |||192.168.1.0||", "[x] ISIS|||||",
                           "[x] |||49.0001.0000.0000.000a.00||"}));
    EXPECT_TRUE(rp()->Figures.RIPAdded);
    EXPECT_TRUE(rp()->Figures.ISISAdded);

    Click(rp()->Button_RP_UncheckAll);
    EXPECT_TRUE(rp()->LV_RPs->CheckedRows().isEmpty());
    Click(rp()->Button_RP_CheckAll);
    EXPECT_EQ(rp()->LV_RPs->CheckedRows().size(), 6);
    Click(rp()->Button_RP_AdvertiseNets_UncheckAll);
    EXPECT_FALSE(rp()->LV_RP_Interfaces->IsChecked(0));
    Click(rp()->Button_RP_AdvertiseNets_CheckAll);
    EXPECT_TRUE(rp()->LV_RP_Interfaces->IsChecked(0));
}

TEST_F(RoutingProtocols, OspfAreasAndTheSharedEditorState) {
    AddCheckedInterface("FastEthernet", "0/0", "192.168.1.1", "/24");
    AddCheckedInterface("Serial", "0", "10.1.1.1", "/30");
    ShowTab(1);
    Pick(rp()->CB_RPs, " OSPF");
    EXPECT_EQ(rp()->LE_RID->text(), "10.1.1.1");
    Retype(rp()->LE_RP_Number, "7");
    Retype(rp()->LE_Area, "5");
    Pick(rp()->CB_OSPF_Interfaces, " s0");
    // Ties area 5 to s0 and also makes it the current area, the one an interface without its own
    // area gets.
    Click(rp()->Button_AddArea);
    EXPECT_EQ(Items(rp()->CB_Area), QStringList{" s0-5"});
    EXPECT_EQ(rp()->CB_Area->currentIndex(), -1) << "adding an area chooses none";
    EXPECT_EQ(RouterOf(form)->Panel_Router_RoutingProtocols->Figures.OSPFArea, "5");
    Retype(rp()->LE_Area, "9"); // typed, not added: f0/0 takes the current area
    Click(rp()->Button_RP_AdvertiseNets_CheckAll);
    Click(rp()->Button_AddRP);
    EXPECT_EQ(Rows(rp()->LV_RPs),
              (QStringList{"[x] OSPF|7|10.1.1.1|||", "[x] |||192.168.1.0 0.0.0.255|5|",
                           "[x] |||10.1.1.0 0.0.0.3|5|"}));
    EXPECT_EQ(RouterOf(form)->Panel_Router_RoutingProtocols->Figures.RPNumber, "7");
    EXPECT_EQ(RouterOf(form)->Panel_Router_RoutingProtocols->Figures.RouterID, "10.1.1.1");

    // A build leaves its values; the next pass falls back on the area it left.
    Click(rp()->Button_RP_UncheckAll);
    CheckRow(rp()->LV_RPs, 0);
    // Plants a value that no row holds, so the two previews show which row writes the area: the
    // header alone leaves 3, a continuation row puts back its 5.
    RouterOf(form)->Panel_Router_RoutingProtocols->Figures.OSPFArea = "3";
    Preview();
    EXPECT_EQ(RouterOf(form)->Panel_Router_RoutingProtocols->Figures.OSPFArea, "3")
        << "no continuation row checked";
    CheckRow(rp()->LV_RPs, 1);
    Preview();
    EXPECT_EQ(RouterOf(form)->Panel_Router_RoutingProtocols->Figures.OSPFArea, "5");
}

TEST_F(RoutingProtocols, IgrpWritesItsTraceIntoTheCurrentDirectory) {
    AddCheckedInterface("FastEthernet", "0/0", "192.168.5.1", "/24");
    ShowTab(1);
    Pick(rp()->CB_RPs, " IGRP");
    // No advertise row was checked, yet the network is added: IGRP does not go by the check marks
    // of that list.
    Click(rp()->Button_AddRP);
    EXPECT_TRUE(desktop.errors.isEmpty());
    EXPECT_EQ(TraceName(), "getIGRPNet_14_5_9_March_7_2007.txt");
    QFile trace(QDir(workDir.path()).filePath(TraceName()));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    // The file was opened without text mode, so the carriage returns are compared as well.
    EXPECT_EQ(trace.readAll(), "i = 0\r\nnet_ip = 192.168.5.0\r\n   added -> 192.168.5.0\r\n");
}

TEST_F(RoutingProtocols, AnUnwritableTraceShowsTheErrorAndKeepsTheRows) {
    AddCheckedInterface("FastEthernet", "0/0", "192.168.5.1", "/24");
    ShowTab(1);
    // A folder of that name makes opening the trace for writing fail. The name must match exactly,
    // which works because the clock gives the same stamp again.
    ASSERT_TRUE(QDir(workDir.path()).mkdir(TraceName())); // a folder takes the file's name
    Pick(rp()->CB_RPs, " EIGRP");
    Retype(rp()->LE_RP_Number, "10");
    Click(rp()->Button_AddRP);
    ASSERT_EQ(desktop.errors.size(), 1);
    EXPECT_TRUE(desktop.errors.first().contains(TraceName()))
        << desktop.errors.first().toStdString();
    // One EIGRP pass makes four rows: header, network, variance and metric. The variance edit was
    // left empty, so that row ends after "var ".
    EXPECT_EQ(Rows(rp()->LV_RPs), (QStringList{"[x] EIGRP|10||||", "[x] |||192.168.5.0||",
                                               "[x] |||||var ", "[x] |||||metric w 3 1 1 1 0 0"}));
    EXPECT_TRUE(rp()->Figures.EIGRPAdded);
    EXPECT_EQ(RouterOf(form)->Panel_Router_RoutingProtocols->Figures.RPNumber, "10");

    // The failure is told again for each pass, and four more rows make eight. Row 4 is the second
    // pass's header.
    Click(rp()->Button_AddRP);
    EXPECT_EQ(desktop.errors.size(), 2);
    EXPECT_EQ(rp()->LV_RPs->RowCount(), 8);
    EXPECT_FALSE(rp()->LV_RPs->IsChecked(4)) << "a later pass";
}

TEST_F(RoutingProtocols, AMaskThatIsNoNumberAddsNothing) {
    ShowTab(1);
    // No editor makes such a row; it stands in for any text the wildcard cannot read.
    rp()->LV_RP_Interfaces->AddRow({"s0", "10.1.1.0", "10.1.1.1", "255.255.x.0"}, true);
    Pick(rp()->CB_RPs, " OSPF");
    Click(rp()->Button_AddRP);
    EXPECT_EQ(desktop.errors, QStringList{"'x' is not a valid integer value"});
    // The pass leaves no trace of itself: not even the header row is kept, and with OSPFAdded
    // still false the next pass counts as the first.
    EXPECT_EQ(rp()->LV_RPs->RowCount(), 0);
    EXPECT_FALSE(rp()->Figures.OSPFAdded);
}
