/*
 * Checks how routing protocol blocks are built from the editor's controls and the table of
 * advertised interfaces. AddRP takes both together with a RoutingProtocolEditorState and returns
 * the new rows, the changed state and, for IGRP and EIGRP with networks, a trace; the caller must
 * hand that state to the next call, since it decides whether new rows come checked. The helpers
 * behind it (wildcard masks, classful networks, lowest address, area items) are also checked
 * alone. WriteIGRPTrace is the part that touches the disk, so its tests work in temporary folders.
 */
#include "devices/router/routing_protocols.h"
#include "platform/errors.h"
#include "tests/core/router_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace router_test;

namespace {

Checked<RPInterfaceRow> Advertise(const char* name, const char* network, const char* ip,
                                  const char* mask, bool checked) {
    return {{name, network, ip, mask}, checked};
}

// f0/0 and s0 checked, e0 not.
QVector<Checked<RPInterfaceRow>> ThreeInterfaces() {
    return {Advertise("f0/0", "192.168.1.0", "192.168.1.1", "255.255.255.0", true),
            Advertise("e0", "172.16.0.0", "172.16.0.1", "255.255.240.0", false),
            Advertise("s0", "10.1.1.0", "10.1.1.1", "255.255.255.252", true)};
}

// Variance, hop counts and area items keep their defaults; tests that need them set them.
AddRPControls Controls(const char* protocolItem) {
    AddRPControls controls;
    controls.protocolItem = protocolItem;
    controls.rpNumber = "1";
    controls.routerID = "10.1.1.1";
    controls.metric = "w 3 1 1 1 0 0";
    return controls;
}

} // namespace

TEST(AddRP, AnItemNamingNoProtocolAddsNothing) {
    RoutingProtocolEditorState state;
    state.OSPFArea = "4";
    // The blank item and the unknown name must leave everything as it was: no rows, no flag set,
    // the area kept and no trace.
    for (const char* item : {"", " ", " BGP"}) {
        const AddRPResult result = AddRP(Controls(item), ThreeInterfaces(), state);
        EXPECT_TRUE(result.rows.isEmpty()) << item;
        EXPECT_FALSE(result.state.RIPAdded || result.state.OSPFAdded || result.state.IGRPAdded ||
                     result.state.EIGRPAdded || result.state.ISISAdded);
        EXPECT_EQ(result.state.OSPFArea, "4");
        EXPECT_FALSE(result.trace);
    }
}

// The combo shows " RIP v1" from the start, so Add RP before any pick adds a RIP v1 block.
TEST(AddRP, RipTakesTheCheckedNetworksAndOnlyTheFirstPassIsChecked) {
    // Each expected text is the check mark followed by the six cells of a row, joined by bars:
    // protocol, number, router ID, network, area and metric. The unchecked e0 does not appear.
    const AddRPResult first = AddRP(Controls(" RIP v1"), ThreeInterfaces(), {});
    EXPECT_EQ(RowTexts(first.rows),
              (QStringList{"[x] RIP v1|||||", "[x] |||192.168.1.0||", "[x] |||10.1.1.0||"}));
    EXPECT_TRUE(first.state.RIPAdded);
    EXPECT_FALSE(first.trace);

    // Both RIP versions share the flag RIPAdded, so v2 counts as a second pass after v1 and its
    // rows come unchecked.
    const AddRPResult second = AddRP(Controls(" RIP v2"), ThreeInterfaces(), first.state);
    EXPECT_EQ(RowTexts(second.rows),
              (QStringList{"[ ] RIP v2|||||", "[ ] |||192.168.1.0||", "[ ] |||10.1.1.0||"}));
}

// The header row alone is enough to count as a pass; the flag does not depend on networks being
// found.
TEST(AddRP, APassWithoutNetworksStillSetsItsFlag) {
    const AddRPResult first = AddRP(Controls(" RIP v2"), {}, {});
    EXPECT_EQ(RowTexts(first.rows), QStringList{"[x] RIP v2|||||"});
    EXPECT_TRUE(first.state.RIPAdded);
    EXPECT_EQ(RowTexts(AddRP(Controls(" RIP v1"), {}, first.state).rows),
              QStringList{"[ ] RIP v1|||||"});
}

TEST(AddRP, EachProtocolHasItsOwnFirstPass) {
    struct Case {
        const char* item;
        // A pointer to member, so that one loop can set and read the flag belonging to each
        // protocol.
        bool RoutingProtocolEditorState::*flag;
    };
    const Case cases[] = {{" RIP v1", &RoutingProtocolEditorState::RIPAdded},
                          {" OSPF", &RoutingProtocolEditorState::OSPFAdded},
                          {" IGRP", &RoutingProtocolEditorState::IGRPAdded},
                          {" EIGRP", &RoutingProtocolEditorState::EIGRPAdded},
                          {" ISIS", &RoutingProtocolEditorState::ISISAdded}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        RoutingProtocolEditorState others;
        // Every flag but the protocol's own is set. Had AddRP looked at a wrong flag, the first
        // rows would come unchecked.
        for (const Case& o : cases)
            others.*(o.flag) = &o != &c;
        const AddRPResult first = AddRP(Controls(c.item), ThreeInterfaces(), others);
        // Without this an empty result would pass the loop below unnoticed.
        ASSERT_FALSE(first.rows.isEmpty());
        for (const auto& row : first.rows)
            EXPECT_TRUE(row.checked) << c.item;
        EXPECT_TRUE(first.state.*(c.flag)) << c.item;

        const AddRPResult again = AddRP(Controls(c.item), ThreeInterfaces(), first.state);
        EXPECT_EQ(again.rows.size(), first.rows.size());
        for (const auto& row : again.rows)
            EXPECT_FALSE(row.checked) << c.item;
    }
}

TEST(AddRP, OspfRowsCarryNumberRouterIdWildcardsAndAreas) {
    AddRPControls controls = Controls(" OSPF");
    // An area item is the interface name, a dash and the area, after a leading blank.
    controls.areaItems = {" f0/0-0", " s0-1"};
    const AddRPResult result = AddRP(controls, ThreeInterfaces(), {});
    EXPECT_EQ(RowTexts(result.rows),
              (QStringList{"[x] OSPF|1|10.1.1.1|||", "[x] |||192.168.1.0 0.0.0.255|0|",
                           "[x] |||10.1.1.0 0.0.0.3|1|"}));
    EXPECT_EQ(result.state.RPNumber, "1");
    EXPECT_EQ(result.state.RouterID, "10.1.1.1");
    // The area of the last network row, s0, remains as the current one.
    EXPECT_EQ(result.state.OSPFArea, "1");
    EXPECT_TRUE(result.state.OSPFAdded);
}

// Each network row takes the last area item made for exactly its interface, whatever the order
// of the items; without one it keeps the current area.
TEST(AddRP, OspfAreasFollowTheirInterfaces) {
    struct Case {
        QStringList areaItems;
        QString areaBefore;
        QStringList areas; // of the f0/0 and s0 rows
    };
    // The first dash ends the name, so " f0/0-0-5" gives the area "0-5", and " s0-" gives an empty
    // area that replaces the current one. In the row starting from "8", f0/0 takes 3 and makes it
    // current; "s0" has no dash, so the s0 row inherits that 3.
    const Case cases[] = {
        {{" f0/0-0", " s0-1"}, "", {"0", "1"}},
        {{" s0-1", " f0/0-0"}, "", {"0", "1"}},
        {{" f0/0-0", " s0-1", " f0/0-7"}, "", {"7", "1"}},
        {{" e0/0-5"}, "9", {"9", "9"}}, // no item of its own: the current area
        {{" s0/0-5"}, "9", {"9", "9"}}, // s0 is only part of that interface's name
        {{" f0/0-2"}, "9", {"2", "2"}}, // a matched area becomes the current one
        {{" f0/0-0-5", " s0-"}, "", {"0-5", ""}},
        {{"f0/0-3", "s0"}, "8", {"3", "3"}}, // leading blanks aside; an item needs its dash
        {{}, "", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areaItems.join(','));
        AddRPControls controls = Controls(" OSPF");
        controls.areaItems = c.areaItems;
        RoutingProtocolEditorState state;
        state.OSPFArea = c.areaBefore;
        const AddRPResult result = AddRP(controls, ThreeInterfaces(), state);
        // Stops here if a row is missing, because the next line reads rows 1 and 2 by index.
        ASSERT_EQ(result.rows.size(), 3);
        EXPECT_EQ((QStringList{result.rows[1].row.area, result.rows[2].row.area}), c.areas);
    }
}

TEST(AddRP, OspfSkipsUncheckedRowsWithoutShiftingAreas) {
    AddRPControls controls = Controls(" OSPF");
    controls.areaItems = {" f0/0-0", " s0-1"};
    QVector<Checked<RPInterfaceRow>> advertise = ThreeInterfaces();
    // With f0/0 left out, s0 must still get area 1 from its own item and not 0 from the first one.
    advertise[0].checked = false;
    EXPECT_EQ(RowTexts(AddRP(controls, advertise, {}).rows),
              (QStringList{"[x] OSPF|1|10.1.1.1|||", "[x] |||10.1.1.0 0.0.0.3|1|"}));
}

TEST(AddRP, OspfWithABadMaskAddsNothing) {
    QVector<Checked<RPInterfaceRow>> advertise = ThreeInterfaces();
    // The fourth part is missing and is read as an empty text, hence the '' in the message. The
    // bad row comes after the good f0/0, so rows made before the error are lost along with it.
    advertise[2].row.mask = "255.255.255";
    RoutingProtocolEditorState state;
    try {
        AddRP(Controls(" OSPF"), advertise, state);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "'' is not a valid integer value");
    }
}

// The variance, hop count and metric rows are written even when their edits are empty, leaving
// "var " and "metric max " with nothing after them. The trace depends on networks being there.
TEST(AddRP, IgrpWithoutAdvertisedNetworksWritesNoTrace) {
    const AddRPResult result = AddRP(Controls(" IGRP"), {}, {});
    EXPECT_EQ(RowTexts(result.rows),
              (QStringList{"[x] IGRP|1||||", "[x] |||||var ", "[x] |||||metric max ",
                           "[x] |||||metric w 3 1 1 1 0 0"}));
    EXPECT_EQ(result.state.RPNumber, "1");
    EXPECT_TRUE(result.state.IGRPAdded);
    EXPECT_FALSE(result.trace);
}

TEST(AddRP, IgrpAndEigrpTakeEveryRowsClassfulNetwork) {
    AddRPControls controls = Controls(" IGRP");
    controls.rpNumber = "100";
    controls.variance = "2";
    controls.hopCounts = "50";
    const AddRPResult igrp = AddRP(controls, ThreeInterfaces(), {});
    EXPECT_EQ(RowTexts(igrp.rows),
              (QStringList{"[x] IGRP|100||||", "[x] |||192.168.1.0||", "[x] |||172.16.0.0||",
                           "[x] |||10.0.0.0||", "[x] |||||var 2", "[x] |||||metric max 50",
                           "[x] |||||metric w 3 1 1 1 0 0"}));
    ASSERT_TRUE(igrp.trace);
    // The trace is the one made from the network cells as they stand in the table, before they are
    // shortened to their class.
    EXPECT_EQ(*igrp.trace, IGRPNetworks({"192.168.1.0", "172.16.0.0", "10.1.1.0"}).trace);

    // The same controls are used again, hop counts included, but an EIGRP block has no "metric
    // max" row. Its rows come checked although IGRP was added before.
    controls.protocolItem = " EIGRP";
    const AddRPResult eigrp = AddRP(controls, ThreeInterfaces(), igrp.state);
    EXPECT_EQ(
        RowTexts(eigrp.rows),
        (QStringList{"[x] EIGRP|100||||", "[x] |||192.168.1.0||", "[x] |||172.16.0.0||",
                     "[x] |||10.0.0.0||", "[x] |||||var 2", "[x] |||||metric w 3 1 1 1 0 0"}));
    EXPECT_TRUE(eigrp.trace);
    EXPECT_TRUE(eigrp.state.EIGRPAdded);
}

TEST(AddRP, IsisNeedsOneAdvertiseRowOfEitherState) {
    QVector<Checked<RPInterfaceRow>> unchecked = ThreeInterfaces();
    for (auto& row : unchecked)
        row.checked = false;
    // The check marks do not matter, but the table must hold a row: with none, the network row is
    // left out and the header stands alone.
    EXPECT_EQ(RowTexts(AddRP(Controls(" ISIS"), unchecked, {}).rows),
              (QStringList{"[x] ISIS|||||", "[x] |||49.0001.0000.0000.000a.00||"}));
    EXPECT_EQ(RowTexts(AddRP(Controls(" ISIS"), {}, {}).rows), QStringList{"[x] ISIS|||||"});
}

TEST(LowestInterfaceIP, IsTheLowestAddressOfAllRows) {
    struct Case {
        std::vector<const char*> ips;
        const char* id;
    };
    const Case cases[] = {
        {{"192.168.1.1", "10.0.0.1", "172.16.0.1"}, "10.0.0.1"},
        {{"200.1.1.1", "100.1.1.1"}, "100.1.1.1"},
        {{"10.0.0.10", "10.0.0.9"}, "10.0.0.9"}, // by value, not by text
        {{"9.255.255.255", "10.0.0.0"}, "9.255.255.255"},
        {{"10.0.0.1", "", "1.2.3", "1.2.3.256", "0.0.0.x"}, "10.0.0.1"},
        {{"", "1.2.3"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        QVector<Checked<RPInterfaceRow>> rows;
        for (const char* ip : c.ips)
            rows.append(Advertise("f0/0", "", ip, "", false)); // unchecked rows count too
        EXPECT_EQ(LowestInterfaceIP(rows), c.id);
    }
}

TEST(WildcardMask, InvertsEachOctet) {
    // Each octet is taken from 255, so 240 becomes 15 and 252 becomes 3.
    const std::pair<const char*, const char*> cases[] = {{"255.255.255.0", "0.0.0.255"},
                                                         {"255.255.240.0", "0.0.15.255"},
                                                         {"255.255.255.252", "0.0.0.3"},
                                                         {"0.0.0.0", "255.255.255.255"}};
    for (const auto& [mask, wildcard] : cases)
        EXPECT_EQ(WildcardMask(mask), wildcard);
}

TEST(WildcardMask, RefusesPartsThatAreNoNumbers) {
    // Three parts and five parts are refused as well as letters; nothing is filled in or cut off.
    for (const char* bad : {"255.255.0", "255.255.255.0.0", "255.x.0.0", ""})
        EXPECT_THROW(WildcardMask(bad), ConversionError) << bad;
}

TEST(AddArea, MakesTheItemForTheShownInterface) {
    const AddAreaResult area = AddArea(" f0/0", "10");
    EXPECT_EQ(area.OSPFArea, "10");
    ASSERT_TRUE(area.areaItem);
    EXPECT_EQ(*area.areaItem, " f0/0-10");
    // The item made here must be readable by the lookup, which is given the interface name without
    // the leading blank.
    EXPECT_EQ(AreaForInterface({*area.areaItem}, "f0/0"), QString("10"));

    // With no interface shown there is nothing to make an item for, but the typed area still
    // becomes the current one.
    const AddAreaResult none = AddArea("", "3");
    EXPECT_EQ(none.OSPFArea, "3");
    EXPECT_FALSE(none.areaItem);
}

TEST(ClassfulNetwork, KeepsTheOctetsOfTheAddressClass) {
    // A first octet up to 127 keeps one octet, 128 to 191 keeps two, and 192 to 223 keeps three;
    // the rest become 0. The pairs stand on both sides of the limit at 127 and 128 and close to
    // the next one at 191 and 192.
    const std::pair<const char*, const char*> cases[] = {
        {"10.1.2.0", "10.0.0.0"},       {"0.1.2.3", "0.0.0.0"},
        {"127.255.1.0", "127.0.0.0"},   {"128.1.2.0", "128.1.0.0"},
        {"172.16.4.0", "172.16.0.0"},   {"191.255.255.0", "191.255.0.0"},
        {"192.168.5.0", "192.168.5.0"}, {"223.1.2.128", "223.1.2.0"},
    };
    for (const auto& [address, network] : cases)
        EXPECT_EQ(ClassfulNetwork(address), network);
    EXPECT_THROW(ClassfulNetwork("x.1.2.3"), ConversionError);
}

TEST(IGRPNetworks, GivesEachClassfulNetworkOnceInRowOrder) {
    struct Case {
        QStringList cells;
        QStringList networks;
    };
    const Case cases[] = {
        {{"192.168.5.0"}, {"192.168.5.0"}},
        {{"10.1.1.0", "172.16.4.0"}, {"10.0.0.0", "172.16.0.0"}},
        {{"10.1.1.0", "10.1.2.0"}, {"10.0.0.0"}},
        {{"10.1.1.0", "192.168.1.0", "10.1.2.0", "192.168.2.0"},
         {"10.0.0.0", "192.168.1.0", "192.168.2.0"}},
        {{"172.16.1.0", "10.2.0.0", "172.16.9.0", "10.3.0.0", "172.17.0.0"},
         {"172.16.0.0", "10.0.0.0", "172.17.0.0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IGRPNetworks(c.cells).networks, c.networks);
}

TEST(IGRPNetworks, TracesTheWalk) {
    struct Case {
        QStringList cells;
        QStringList trace;
    };
    const Case cases[] = {
        {{"192.168.5.0"}, {"i = 0", "net_ip = 192.168.5.0", "   added -> 192.168.5.0"}},
        {{"10.1.1.0", "172.16.4.0"},
         {"i = 0", "net_ip = 10.1.1.0", "   net_ip_next = 172.16.4.0", "   added -> 10.0.0.0",
          "   added -> 172.16.0.0", "i = 1", "net_ip = 172.16.4.0"}},
        {{"10.1.1.0", "10.1.2.0", "172.16.0.0"},
         {"i = 0", "net_ip = 10.1.1.0", "   net_ip_next = 10.1.2.0", "   added -> 10.0.0.0",
          "i = 1", "net_ip = 10.1.2.0", "i = 2", "net_ip = 172.16.0.0", "   added -> 172.16.0.0"}},
        {{"10.1.1.0", "192.168.1.0", "10.1.2.0", "192.168.2.0"},
         {"i = 0", "net_ip = 10.1.1.0", "   net_ip_next = 192.168.1.0", "   added -> 10.0.0.0",
          "   added -> 192.168.1.0", "i = 1", "net_ip = 192.168.1.0", "   net_ip_next = 10.1.2.0",
          "i = 2", "net_ip = 10.1.2.0", "i = 3", "net_ip = 192.168.2.0",
          "   added -> 192.168.2.0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IGRPNetworks(c.cells).trace, c.trace);
}

TEST(WriteIGRPTrace, WritesTheLinesIntoTheStampedFile) {
    EXPECT_EQ(IGRPTraceFileName("14_05_09_March_7_2007"), "getIGRPNet_14_05_09_March_7_2007.txt");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath("getIGRPNet_s.txt");
    WriteIGRPTrace("s", {"i = 0", "net_ip = 10.1.1.0"}, folder.path());
    QFile file(path);
    // Opened without text mode, so the carriage returns reach the comparison; each line, the last
    // included, ends in \r\n.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "i = 0\r\nnet_ip = 10.1.1.0\r\n");
}

// The name is easy to foresee, so whatever already stands there (a pass of the same second, a
// file of someone else's, a link planted to have it overwritten) is never written through: the
// error says so, and every file keeps its bytes.
TEST(WriteIGRPTrace, AnExistingFileOrLinkOfItsNameIsNeverWrittenThrough) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    // An ASSERT returns from the enclosing function, here just the lambda, which must therefore
    // return void.
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
    const QString victim = dir.filePath("victim.txt");
    write(victim, "precious\n");
    const QString nowhere = dir.filePath("nowhere.txt");
    struct Case {
        const char* what;
        std::function<void(const QString& path)> plant;
    };
    // The first case ignores its path and writes with the stamp "1", which is the stamp the loop
    // gives to the first case. It has to stay first, or its old trace would lie under another
    // name.
    const Case cases[] = {
        {"an earlier trace", [&](const QString&) { WriteIGRPTrace("1", {"old"}, dir.path()); }},
        {"a link to a file", [&](const QString& path) { QFile::link(victim, path); }},
        {"a link to nowhere", [&](const QString& path) { QFile::link(nowhere, path); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString stamp = QString::number(++n);
        const QString path = dir.filePath(IGRPTraceFileName(stamp));
        c.plant(path);
        try {
            WriteIGRPTrace(stamp, {"i = 0"}, dir.path());
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": written through";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(IGRPTraceFileName(stamp))) << e.message();
            EXPECT_TRUE(e.message().contains("exists already")) << e.message();
        }
    }
    // Looked at after all cases: the old trace still has its own line, and the linked file its
    // bytes.
    EXPECT_EQ(read(dir.filePath(IGRPTraceFileName("1"))), "old\r\n");
    EXPECT_EQ(read(victim), "precious\n");
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST(WriteIGRPTrace, AFolderThatCannotTakeTheFileGivesAFileError) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folder is named but not made; WriteIGRPTrace must not create it, and its error names the
    // file it could not write.
    const QString missing = QDir(folder.path()).filePath("missing");
    try {
        WriteIGRPTrace("s", {"i = 0"}, missing);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains("getIGRPNet_s.txt")) << e.message();
    }
}

TEST(RoutingProtocolRecords, CellsRoundTrip) {
    const RoutingProtocolRow row{"OSPF", "1", "10.0.0.1", "n", "a", "m"};
    EXPECT_EQ(row.cells(), (QStringList{"OSPF", "1", "10.0.0.1", "n", "a", "m"}));
    EXPECT_EQ(RoutingProtocolRow::fromCells(row.cells()).cells(), row.cells());
    // Missing cells at the end become empty texts, so three cells come back as six.
    EXPECT_EQ(RoutingProtocolRow::fromCells({"", "", ""}).cells(), (QStringList(6, "")));
    const RPInterfaceRow advertise{"f0/0", "10.0.0.0", "10.0.0.1", "255.0.0.0"};
    EXPECT_EQ(advertise.cells(), (QStringList{"f0/0", "10.0.0.0", "10.0.0.1", "255.0.0.0"}));
    EXPECT_EQ(RPInterfaceRow::fromCells(advertise.cells()).cells(), advertise.cells());
}
