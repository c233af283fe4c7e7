// The switch's part of the script as a pure function of its rows and settings.
#include "devices/switch/switch_script.h"
#include "tests/core/router_test_support.h"
#include "tests/core/switch_test_support.h"

#include <gtest/gtest.h>

namespace {

// R must be named at each call, because it cannot be deduced from nested braces. Each entry is a
// row's cells followed by its checked flag.
template <class R> QVector<Checked<R>> Rows(std::initializer_list<Checked<R>> rows) {
    return QVector<Checked<R>>(rows);
}

// The type alone gives no VTP lines: without a domain the block is left out. Tests start from this
// and set only the fields they are about.
SwitchScriptSnapshot Bare() {
    SwitchScriptSnapshot s;
    s.vtpType = "Server";
    return s;
}

// Only the middle interface row is checked, so the other two must leave no trace. The password is
// not set, which still gives a "vtp password " line ending in a blank.
SwitchScriptSnapshot WorkedExample() {
    SwitchScriptSnapshot s = Bare();
    s.interfaces =
        Rows<SwitchInterfaceRow>({{{"VLAN 1", "1.1.1.1", "255.255.255.0", "", ""}, false},
                                  {{"f0/5", "2.2.2.2", "255.255.255.0", "", ""}, true},
                                  {{"VLAN 5", "156.36.32.2", "255.255.255.0", "", ""}, false}});
    s.vlans = Rows<VLANRow>({{{"10", "sales"}, true}});
    s.ports = Rows<Port2VLANRow>({{{"10", " f0/2"}, true}});
    s.vtpDomain = "lab";
    s.trunks = Rows<TrunkRow>({{{" f0/3", "Dot1Q"}, true}});
    return s;
}

// AppendSwitchScript() adds to the list it is handed; starting from an empty one makes indexes
// count from the section's first line.
QStringList Script(const SwitchScriptSnapshot& s) {
    QStringList lines;
    AppendSwitchScript(lines, s);
    return lines;
}

// count lines from the last that equals from.
QStringList Between(const QStringList& lines, const QString& from, qsizetype count) {
    // "configure terminal" also stands in the opening, so the search runs from the end to find the
    // block written last. A missing line is recorded as a failure, but the function still returns.
    const qsizetype at = lines.lastIndexOf(from);
    EXPECT_GE(at, 0) << from.toStdString();
    return lines.mid(at, count);
}

} // namespace

// Eight opening lines and 36 for the blocks and the closing. The size has its own check so that a
// missing or extra line is told apart from a changed one.
TEST(SwitchScript, WorkedExampleGivesItsFortyFourLines) {
    const QStringList lines = Script(WorkedExample());
    EXPECT_EQ(lines.size(), 44);
    EXPECT_EQ(lines, switch_test::WorkedExampleLines());
}

TEST(SwitchScript, NothingCheckedNoListsNoDomain) {
    EXPECT_EQ(Script(Bare()), switch_test::BareLines());
    // The sample interface rows unchecked give no lines either.
    SwitchScriptSnapshot s = Bare();
    s.interfaces = WorkedExample().interfaces;
    // Row 1 is f0/5, the only one checked in the sample. Unlike the VLAN, port and trunk lists, an
    // interface list with nothing checked writes no frame.
    s.interfaces[1].checked = false;
    EXPECT_EQ(Script(s), switch_test::BareLines());
}

// The hostname goes in right after "configure terminal", pushing the opening's blank line from
// index 2 to index 3.
TEST(SwitchScript, HostnameLineFollowsTheOpening) {
    SwitchScriptSnapshot s = Bare();
    s.hostname = QStringLiteral("SW1");
    EXPECT_EQ(Script(s).mid(0, 4),
              QStringList({"enable", "configure terminal", "   hostname SW1", " "}));
}

// A frame depends on the list having rows, not on a row being checked. The VLAN list gives a
// blank, "vlan database" and "exit"; ports and trunks each give a blank, "configure terminal",
// another blank and "exit".
TEST(SwitchScript, ListsWithRowsNoneCheckedGiveTheirFrames) {
    SwitchScriptSnapshot s = Bare();
    s.vlans = Rows<VLANRow>({{{"10", "sales"}, false}, {{"20", "ops"}, false}});
    s.ports = Rows<Port2VLANRow>({{{"10", " f0/2"}, false}});
    s.trunks = Rows<TrunkRow>({{{" f0/3", "ISL"}, false}});
    EXPECT_EQ(Script(s), switch_test::FramesOnlyLines());
}

// The separator depends on a row's place in the list, not on whether a later row is written. With
// three rows and the third unchecked, the second is still followed by a blank line before "exit".
TEST(SwitchScript, SeparatorAfterEachWrittenPortRowUnlessItStandsLast) {
    struct Case {
        const char* name;
        bool lastChecked;
        QStringList tail; // after the second written row
    };
    const Case cases[] = {
        {"last unchecked", false, {" ", "exit"}},
        {"last checked",
         true,
         {" ", "   #     Interface  F0/9 ", "   interface  f0/9 ",
          "      switchport access vlan 30", "   exit", "exit"}},
    };
    for (const Case& c : cases) {
        SwitchScriptSnapshot s = Bare();
        s.ports = Rows<Port2VLANRow>(
            {{{"10", " f0/1"}, true}, {{"20", " f0/2"}, true}, {{"30", " f0/9 "}, c.lastChecked}});
        const QStringList lines = Script(s);
        // These eleven lines are the same in both cases. The port cell " f0/1" brings its own
        // leading blank, hence the two blanks after "interface"; the heading line shows the name
        // in capitals.
        QStringList expected = {"configure terminal",
                                " ",
                                "   #     Interface  F0/1",
                                "   interface  f0/1",
                                "      switchport access vlan 10",
                                "   exit",
                                " ",
                                "   #     Interface  F0/2",
                                "   interface  f0/2",
                                "      switchport access vlan 20",
                                "   exit"};
        expected << c.tail;
        // With no trunks in this snapshot, the port block is the last to open with "configure
        // terminal", so Between() lands on it.
        EXPECT_EQ(Between(lines, "configure terminal", expected.size()), expected) << c.name;

        // The trunk block follows the same rule.
        SwitchScriptSnapshot t = Bare();
        // Two rows are enough here: the first is always written and never last, so its separator
        // must appear whether or not the second is checked.
        t.trunks = Rows<TrunkRow>({{{" f0/1", "ISL"}, true}, {{" f0/2", "Dot1Q"}, c.lastChecked}});
        const QStringList trunkLines = Script(t);
        const QStringList first = {"configure terminal",
                                   " ",
                                   "   #     Interface  F0/1",
                                   "   interface  f0/1",
                                   "      switchport trunk encapsulation ISL",
                                   "      switchport mode trunk",
                                   "   exit",
                                   " "};
        EXPECT_EQ(Between(trunkLines, "configure terminal", first.size()), first) << c.name;
        // The last three lines are the block's "exit", the section's "exit" and a blank. What
        // stands before them differs: a checked last row ends with its own "   exit", an unchecked
        // one leaves the first row's separator there.
        const QStringList end = c.lastChecked ? QStringList{"      switchport mode trunk",
                                                            "   exit", "exit", "exit", " "}
                                              : QStringList{"   exit", " ", "exit", "exit", " "};
        EXPECT_EQ(trunkLines.mid(trunkLines.size() - 5), end) << c.name;
    }
}

TEST(SwitchScript, VTPBlockWithoutVLANsAndAsClient) {
    SwitchScriptSnapshot s = Bare();
    s.vtpDomain = "campus";
    s.vtpPassword = "s3cret";
    s.vtpType = "Client";
    // The first nine lines are the opening and the "exit" after it. The VTP block goes between
    // these and the closing "exit" and blank, which are added back below.
    QStringList expected = switch_test::BareLines().mid(0, 9);
    expected << " "
             << "#     VTP Domain"
             << "vlan database"
             << "   vtp client"
             << "   vtp domain campus"
             << "   vtp password s3cret"
             << "exit"
             << "exit"
             << " ";
    EXPECT_EQ(Script(s), expected);
    s.vtpType = "Server";
    EXPECT_TRUE(Script(s).contains("   vtp server"));
    // The password is still set here, so the domain alone decides whether the block is written.
    s.vtpDomain.clear();
    EXPECT_EQ(Script(s), switch_test::BareLines()) << "no domain, no block";
}

// Here the blank line comes before each written interface, not after it as for ports and trunks,
// so the last block runs straight into "exit". An empty description gives no "desc" line, and a
// filled one stands before "no shut".
TEST(SwitchScript, InterfaceBlocksWithDescriptionAndNoShut) {
    SwitchScriptSnapshot s = Bare();
    s.interfaces = Rows<SwitchInterfaceRow>(
        {{{"VLAN 5", "156.36.32.2", "255.255.255.0", "", ""}, true},
         {{"f0/10 ", "10.0.0.1", "255.255.255.252", "to core", "no shut"}, true},
         {{"VLAN ", "10.0.0.5", "255.0.0.0", "", "x"}, true}});
    const QStringList expected = {" ",
                                  "   #     Interface VLAN 5",
                                  "   interface VLAN 5",
                                  "      ip address 156.36.32.2 255.255.255.0",
                                  "   exit",
                                  " ",
                                  "   #     Interface F0/10 ",
                                  "   interface f0/10 ",
                                  "      ip address 10.0.0.1 255.255.255.252",
                                  "      desc to core",
                                  "      no shut",
                                  "   exit",
                                  " ",
                                  "   #     Interface VLAN ",
                                  "   interface VLAN ",
                                  "      ip address 10.0.0.5 255.0.0.0",
                                  "   exit",
                                  "exit"};
    // Skips the eight opening lines; the list then holds 5 + 7 + 5 lines for the three interfaces
    // and the "exit" after them.
    EXPECT_EQ(Script(s).mid(8, expected.size()), expected)
        << "a one-character no-shut cell writes no line";
}

// Rows with an empty cell are still written, not skipped. The VLAN line keeps the blanks on both
// sides of the missing number, so two stand before "name".
TEST(SwitchScript, EmptyCellsLeaveTheirPlacesEmpty) {
    SwitchScriptSnapshot s = Bare();
    s.vlans = Rows<VLANRow>({{{"", "guests"}, true}});
    s.ports = Rows<Port2VLANRow>({{{"", " f0/4"}, true}});
    const QStringList lines = Script(s);
    EXPECT_TRUE(lines.contains("   vlan  name guests"));
    EXPECT_TRUE(lines.contains("      switchport access vlan "));
}

// Full Unicode case mapping would turn "ß" into "SS", changing the name's length, and "é" into
// "É". The heading's capitals and the VTP type's small letters both leave such characters alone.
TEST(SwitchScript, OnlyASCIILettersChangeCase) {
    SwitchScriptSnapshot s = Bare();
    s.interfaces =
        Rows<SwitchInterfaceRow>({{{"VLAN straße-é", "1.1.1.1", "255.0.0.0", "", ""}, true}});
    // A domain is needed for the "vtp" type line to be written at all.
    s.vtpDomain = "d";
    s.vtpType = "SÉRVER";
    const QStringList lines = Script(s);
    EXPECT_TRUE(lines.contains("   #     Interface VLAN STRAßE-é"));
    EXPECT_TRUE(lines.contains("   vtp sÉrver"));
}

TEST(SwitchScript, CheckedCommandsWithTheirTailsAndSeparators) {
    SwitchScriptSnapshot s = Bare();
    // The text after "#" belongs to the command's cell and is written with it, inner blanks
    // included.
    const QString tail = "show vlan                           #     VLANs";
    s.commands = Rows<OTHCommandRow>(
        {{{tail}, true}, {{"show running-config"}, true}, {{"show version"}, false}});
    // Commands come after everything else in the section, so the bare lines stay whole in front of
    // them.
    QStringList expected = switch_test::BareLines();
    expected << tail << " "
             << "show running-config"
             << " ";
    EXPECT_EQ(Script(s), expected);
    // Checking the last row adds just its own line: the separator before it was already there,
    // written after "show running-config" because that row is not the last.
    s.commands[2].checked = true;
    expected << "show version";
    EXPECT_EQ(Script(s), expected) << "no separator after the last row";
}
