/*
 * Checks the part of a router script that runs from the routing protocols to the closing commands.
 * Each test fills a snapshot of ticked and unticked rows, appends its lines and compares them
 * exactly, blanks included. The order is fixed: protocol blocks, access lists, access groups,
 * routes, the final exit and then the commands. The append call also takes an editor state and
 * returns it updated with values read on the way. Most tests pass an empty state and ignore the
 * result; the last one is about that state.
 */
#include "devices/router/router_script_second_half.h"
#include "tests/core/router_test_support.h"

#include <gtest/gtest.h>

using namespace router_test;

namespace {

using Lines = QStringList;

// A row with a type is a header and opens a protocol block. The network, area and metric cells
// stay empty because the rows after it carry them.
Checked<RoutingProtocolRow> Header(const char* type, const char* number = "",
                                   const char* routerID = "", bool checked = true) {
    return {{type, number, routerID, "", "", ""}, checked};
}

// An empty type marks a continuation row, which belongs to whatever block is open when it is
// reached.
Checked<RoutingProtocolRow> Net(const char* network, const char* area = "", bool checked = true) {
    return {{"", "", "", network, area, ""}, checked};
}

Checked<RoutingProtocolRow> Metric(const char* metric, bool checked = true) {
    return {{"", "", "", "", "", metric}, checked};
}

// The routing-protocol part alone, up to the separator line that ends it.
Lines ProtocolLines(const RouterScriptSecondHalfSnapshot& snapshot) {
    // Usable only for snapshots without ticked access lists, groups, routes or commands. Their
    // lines would come between or after the four closing lines, and cutting four from the end
    // would then no longer leave the protocol part alone.
    QStringList lines;
    AppendRouterScriptSecondHalf(lines, snapshot, {});
    const Lines all = lines;
    EXPECT_GE(all.size(), 4u);
    return Lines(all.begin(), all.end() - 4);
}

RouterScriptSecondHalfSnapshot Protocols(QVector<Checked<RoutingProtocolRow>> rows) {
    RouterScriptSecondHalfSnapshot snapshot;
    snapshot.routingProtocols = std::move(rows);
    return snapshot;
}

// In order: the separator after the protocols, the separator before the exit, the exit, and the
// separator before the commands. Ticked access lists, groups and routes go between the first two,
// and commands follow the last.
const Lines Tail{" ", " ", "exit", " "};

} // namespace

TEST(RouterScriptSecondHalf, WithoutCheckedRowsWritesFourLines) {
    // One unticked row in each list shows that every part looks at the check box, and "before"
    // shows that existing lines are kept.
    RouterScriptSecondHalfSnapshot snapshot;
    snapshot.routingProtocols = {Header("OSPF", "1", "1.1.1.1", false), Net("1.0.0.0", "0", false)};
    snapshot.advertise = {{{"f0/0", "1.0.0.0", "1.1.1.1", "255.0.0.0"}, false}};
    snapshot.aclEntries = {{{"SACL", "10", "permit", "", "any", "", ""}, false}};
    snapshot.accessGroups = {{{"s0", "10", "in"}, false}};
    snapshot.routes = {{{"Static", "1.0.0.0", "255.0.0.0", "2.2.2.2"}, false}};
    snapshot.commands = {{{"show running-config"}, false}};
    QStringList lines{"before"};
    AppendRouterScriptSecondHalf(lines, snapshot, {});
    EXPECT_EQ(lines, (Lines{"before", " ", " ", "exit", " "}));
}

TEST(RouterScriptSecondHalf, WritesTheWorkedExample) {
    RouterScriptSecondHalfSnapshot snapshot;
    // The RIP v2 block gets its "no auto-summary" although the snapshot's own flag is not set
    // here.
    snapshot.routingProtocols = {Header("OSPF", "1", "10.0.0.1"), Net("10.0.0.0 0.0.0.255", "0"),
                                 Header("RIP v2"), Net("192.168.1.0")};
    // The cells left empty by a standard entry still contribute their separating blanks, hence
    // "permit  any  " with two blanks before and two after "any".
    snapshot.aclEntries = {{{"SACL", "10", "permit", "", "any", "", ""}, true}};
    snapshot.accessGroups = {{{"s0", "10", "in"}, true}};
    snapshot.routes = {{{"Static", "16.16.16.0", "255.255.255.0", "200.200.200.34"}, true}};
    QStringList lines;
    AppendRouterScriptSecondHalf(lines, snapshot, {});
    EXPECT_EQ(lines, WorkedExampleSecondHalf());
}

TEST(RouterScriptSecondHalf, HeadersOpenTheirBlocks) {
    struct Case {
        Checked<RoutingProtocolRow> header;
        bool noAutoSummary;
        Lines lines;
    };
    // The flag adds a line for OSPF and EIGRP only when it is set. RIP v2 writes that line even
    // with the flag off, and RIP v1 and IGRP leave it out even with the flag on. A type the writer
    // does not handle, here BGP, gives no lines at all, not even a heading.
    const Case cases[] = {
        {Header("RIP v1"), true, {"   #     RIP v1", "   router rip"}},
        {Header("RIP v2"),
         false,
         {"   #     RIP v2", "   router rip", "      ver 2", "      no auto-summary"}},
        {Header("OSPF", "7", "1.1.1.1"),
         false,
         {"   #     OSPF", "   router ospf 7", "      router-id 1.1.1.1"}},
        {Header("OSPF", "7", "1.1.1.1"),
         true,
         {"   #     OSPF", "   router ospf 7", "      router-id 1.1.1.1", "      no auto-summary"}},
        {Header("IGRP", "100"), true, {"   #     IGRP", "   router igrp 100"}},
        {Header("EIGRP", "100"), false, {"   #     EIGRP", "   router eigrp 100"}},
        {Header("EIGRP", "100"),
         true,
         {"   #     EIGRP", "   router eigrp 100", "      no auto-summary"}},
        {Header("BGP", "1"), true, {}},
    };
    for (const Case& c : cases) {
        // A lone header has no continuation row to close its block, so the expected lines end
        // without an exit.
        RouterScriptSecondHalfSnapshot snapshot = Protocols({c.header});
        snapshot.NoAutoSummary = c.noAutoSummary;
        EXPECT_EQ(ProtocolLines(snapshot), c.lines) << c.header.row.type;
    }
}

TEST(RouterScriptSecondHalf, ContinuationRowsWriteNetworksAndMetrics) {
    // A metric is copied as typed behind six blanks, and as the last row it closes the block just
    // as a network does. In the second list the row with neither network nor area writes nothing,
    // and rows without any header before them still write their lines and an exit.
    EXPECT_EQ(ProtocolLines(Protocols({Header("IGRP", "100"), Net("10.0.0.0"), Metric("var 2"),
                                       Metric("metric max 50"), Metric("metric w 3 1 1 1 0 0")})),
              (Lines{"   #     IGRP", "   router igrp 100", "      net 10.0.0.0", "      var 2",
                     "      metric max 50", "      metric w 3 1 1 1 0 0", "   exit", ""}));
    // An area without a network still writes its net line.
    EXPECT_EQ(ProtocolLines(Protocols({Net("", "3"), Net(""), Net("1.0.0.0")})),
              (Lines{"      net  area 3", "      net 1.0.0.0", "   exit", ""}));
}

TEST(RouterScriptSecondHalf, BlocksAreClosedOnlyByTheirLastContinuationRow) {
    struct Case {
        const char* what;
        QVector<Checked<RoutingProtocolRow>> rows;
        Lines lines;
    };
    const Case cases[] = {
        {"unchecked header: its networks join the block before",
         {Header("RIP v1"), Net("1.0.0.0", "", false), Header("OSPF", "1", "1.1.1.1", false),
          Net("2.0.0.0 0.255.255.255", "0")},
         {"   #     RIP v1", "   router rip", "      net 2.0.0.0 0.255.255.255 area 0", "   exit",
          ""}},
        {"last continuation row unchecked: no exit",
         {Header("RIP v1"), Net("1.0.0.0"), Net("2.0.0.0", "", false), Header("IGRP", "5"),
          Net("3.0.0.0")},
         {"   #     RIP v1", "   router rip", "      net 1.0.0.0", "   #     IGRP",
          "   router igrp 5", "      net 3.0.0.0", "   exit", ""}},
        {"the next row closes a block also when it is unchecked",
         {Header("RIP v1"), Net("1.0.0.0"), Header("IGRP", "5", "", false)},
         {"   #     RIP v1", "   router rip", "      net 1.0.0.0", "   exit", ""}},
        {"two headers in a row",
         {Header("RIP v1"), Header("EIGRP", "9"), Net("4.0.0.0")},
         {"   #     RIP v1", "   router rip", "   #     EIGRP", "   router eigrp 9",
          "      net 4.0.0.0", "   exit", ""}},
        {"a header as last row", {Header("RIP v1")}, {"   #     RIP v1", "   router rip"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProtocolLines(Protocols(c.rows)), c.lines) << c.what;
}

TEST(RouterScriptSecondHalf, IsisWritesItsInterfacesBeforeItsNet) {
    // Under ISIS every ticked advertise row becomes an inner interface block of its own, placed
    // between the is-type line and the net line. The unticked e0 leaves no trace, not even an
    // empty line.
    RouterScriptSecondHalfSnapshot snapshot =
        Protocols({Header("ISIS"), Net("49.0001.0000.0000.000a.00"), Header("RIP v1")});
    snapshot.advertise = {
        {{"f0/0", "", "", ""}, true}, {{"e0", "", "", ""}, false}, {{"s0", "", "", ""}, true}};
    EXPECT_EQ(ProtocolLines(snapshot),
              (Lines{"   #     ISIS", "   router isis ", "      is-type level-1", "",
                     "      interface f0/0", "         ip router isis", "      exit", "",
                     "      interface s0", "         ip router isis", "      exit", "",
                     "      net 49.0001.0000.0000.000a.00", "   exit", "", "   #     RIP v1",
                     "   router rip"}));

    // Assigning a fresh snapshot also drops the advertise rows of the first part. With no ticked
    // interface only the empty line after is-type remains, and the flag changes the level from
    // level-1 to level-2-only.
    snapshot = Protocols({Header("ISIS")});
    snapshot.ISISLevel2Only = true;
    snapshot.advertise = {{{"f0/0", "", "", ""}, false}};
    EXPECT_EQ(ProtocolLines(snapshot),
              (Lines{"   #     ISIS", "   router isis ", "      is-type level-2-only", ""}));
}

TEST(RouterScriptSecondHalf, ExtendedEntriesAndGroupsAndRoutesFollowInListOrder) {
    RouterScriptSecondHalfSnapshot snapshot;
    // The entries follow each other without separators. The cell "lt " keeps its own blank and
    // gets the usual separator too, which gives the two blanks in "lt  any".
    snapshot.aclEntries = {
        {{"XACL", "101", "deny", "tcp", "10.1.1.0 0.0.0.255", "eq 80", "any"}, true},
        {{"SACL", "11", "deny", "", "any", "", ""}, false},
        {{"NACL", "web", "permit", "ip", "any", "lt ", "any"}, true}};
    // Each group writes its own separator and a closed interface block, so two groups give eight
    // lines.
    snapshot.accessGroups = {{{"s0", "101", "in"}, true}, {{"f0/0", "web", "out"}, true}};
    snapshot.routes = {{{"Default", "0.0.0.0", "0.0.0.0", "200.200.200.34"}, true},
                       {{"Dynamic", "10.10.10.96", "255.255.255.240", "1.1.1.1"}, false}};
    QStringList lines;
    AppendRouterScriptSecondHalf(lines, snapshot, {});
    EXPECT_EQ(lines,
              (Lines{" ", "   access-list 101 deny tcp 10.1.1.0 0.0.0.255 eq 80 any",
                     "   access-list web permit ip any lt  any", " ", "   interface s0",
                     "      ip access-group 101 in", "   exit", " ", "   interface f0/0",
                     "      ip access-group web out", "   exit", " ", "   #     Default Route",
                     "   ip route 0.0.0.0 0.0.0.0 200.200.200.34", " ", "exit", " "}));
}

TEST(RouterScriptSecondHalf, CommandsAreSeparatedUnlessLastInTheList) {
    struct Case {
        std::vector<bool> checked;
        Lines lines;
    };
    // The separator depends on the place in the list, not on whether another ticked command
    // follows. With only the middle one ticked, "b" still gets its blank line because "c" stands
    // after it; the last entry gets none.
    const Case cases[] = {
        {{true, true, true}, {"a", " ", "b", " ", "c"}},
        {{true, true, false}, {"a", " ", "b", " "}},
        {{false, true, false}, {"b", " "}},
        {{true, false, true}, {"a", " ", "c"}},
        {{false, false, false}, {}},
    };
    for (const Case& c : cases) {
        RouterScriptSecondHalfSnapshot snapshot;
        const char* texts[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i)
            snapshot.commands.append({{texts[i]}, c.checked[i]});
        QStringList lines;
        AppendRouterScriptSecondHalf(lines, snapshot, {});
        // Commands come after the final exit, so they are expected behind the complete tail.
        Lines expected = Tail;
        expected += c.lines;
        EXPECT_EQ(lines, expected);
    }
}

TEST(RouterScriptSecondHalf, LeavesTheLastReadValuesInTheEditor) {
    RoutingProtocolEditorState before;
    before.RIPAdded = true;
    before.RPNumber = "old";
    before.RouterID = "9.9.9.9";
    before.OSPFArea = "4";
    QStringList lines;

    // A RIP v1 header leaves number and router ID alone, and the unticked network row is not read,
    // so its empty area does not replace the "4".
    RoutingProtocolEditorState after = AppendRouterScriptSecondHalf(
        lines, Protocols({Header("RIP v1"), Net("1.0.0.0", "", false)}), before);
    EXPECT_EQ(after.RPNumber, "old");
    EXPECT_EQ(after.RouterID, "9.9.9.9");
    EXPECT_EQ(after.OSPFArea, "4");
    EXPECT_TRUE(after.RIPAdded);

    // Later ticked rows overwrite earlier values: the number goes from "1" to "300", and the
    // unticked "2" and "400" are skipped. EIGRP leaves the router ID alone, so the one from OSPF
    // stays. The area was "2" for a while, but the continuation rows after it have an empty one,
    // and that is stored as well.
    after = AppendRouterScriptSecondHalf(
        lines,
        Protocols({Header("OSPF", "1", "1.1.1.1"), Net("1.0.0.0 0.255.255.255", "2"),
                   Header("OSPF", "2", "2.2.2.2", false), Header("EIGRP", "300"), Net("10.0.0.0"),
                   Metric("var 1"), Header("IGRP", "400", "", false)}),
        before);
    EXPECT_EQ(after.RPNumber, "300");
    EXPECT_EQ(after.RouterID, "1.1.1.1");
    EXPECT_EQ(after.OSPFArea, "");
}
