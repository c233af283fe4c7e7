// The access point's part of the script from snapshots of its rows: logic only.
#include "devices/access_point/ap_script.h"

#include <gtest/gtest.h>

namespace {

using Lines = QStringList;

// AppendAPScript adds to the list it is given; starting from an empty one makes the result the
// access point's part alone.
Lines Script(const APScriptSnapshot& snapshot) {
    QStringList lines;
    AppendAPScript(lines, snapshot);
    return lines;
}

// The lines between the opening ("enable", "configure terminal") and the final "exit".
Lines Blocks(const APScriptSnapshot& snapshot) {
    const Lines all = Script(snapshot);
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    EXPECT_GE(all.size(), 4);
    EXPECT_EQ(all.at(all.size() - 2), "exit");
    // Four lines fall away: two at the front, and "exit" with its separator at the back. The
    // eleven-line worked example would leave the seven lines of its one block.
    return all.mid(2, all.size() - 4);
}

// Gives the separator, the heading and the interface line that open each radio block. The caller's
// inner lines must bring the closing "   exit" themselves.
Lines Block(const char* radio, const Lines& inner) {
    return Lines{" ", QStringLiteral("   #     Interface Dot11Radio ") + radio,
                 QStringLiteral("   interface dot11radio ") + radio} +
           inner;
}

Lines Joined(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& part : parts)
        out += part;
    return out;
}

} // namespace

TEST(APScript, WorkedExampleGivesElevenLines) {
    APScriptSnapshot snapshot;
    // The cells are not written in their own order: power is the fourth cell and the channel the
    // sixth, but the channel line comes before the power line.
    snapshot.interfaces = {{{"0", "receive", "diversity", "20", "number", "6"}, true}};
    EXPECT_EQ(Script(snapshot),
              (Lines{"enable", "configure terminal", " ", "   #     Interface Dot11Radio 0",
                     "   interface dot11radio 0", "      antenna receive diversity",
                     "      channel 6", "      power local 20", "   exit", "exit", " "}));
}

// Every row list holds a row here, but none is checked. Such rows must leave no trace, not even a
// separator or a heading.
TEST(APScript, NothingCheckedGivesTheOpeningAndTheClose) {
    APScriptSnapshot snapshot;
    snapshot.interfaces = {{{"0", "receive", "diversity", "20", "number", "6"}, false}};
    snapshot.ssids = {{{"0", "a", "guest-mode"}, false}};
    snapshot.ssidVLANs = {{{"0", "a", "10"}, false}};
    snapshot.authentications = {{{"0", "a", "open", "", ""}, false}};
    snapshot.broadcastKeys = {{{"0", "10", "300"}, false}};
    snapshot.encryptionKeys = {{{"0", "10", "1", "40bit", "k", ""}, false}};
    EXPECT_EQ(Script(snapshot), (Lines{"enable", "configure terminal", "exit", " "}));
}

// The blank line after the hostname belongs to the interface block that follows, since each block
// brings its own separator in front. With no hostname set, as in the worked example, the line is
// absent altogether. The frequency mode writes its value on the same channel line as the number
// mode does.
TEST(APScript, HostnameFollowsConfigureTerminalWithoutASeparator) {
    APScriptSnapshot snapshot;
    snapshot.hostname = QStringLiteral("AP1");
    snapshot.interfaces = {{{"1", "transmit", "left", "max", "frequency", "5180"}, true}};
    EXPECT_EQ(Script(snapshot),
              (Lines{"enable", "configure terminal", "   hostname AP1", " ",
                     "   #     Interface Dot11Radio 1", "   interface dot11radio 1",
                     "      antenna transmit left", "      channel 5180", "      power local max",
                     "   exit", "exit", " "}));
}

TEST(APScript, LeastCongestedIgnoresTheChannelCell) {
    APScriptSnapshot snapshot;
    // The last cell still holds 11, as it might after a change of mode, and must not reach the
    // script.
    snapshot.interfaces = {{{"0", "receive", "right", "1", "least-congested", "11"}, true}};
    EXPECT_EQ(Blocks(snapshot),
              Block("0", {"      antenna receive right", "      channel least-congested",
                          "      power local 1", "   exit"}));
}

// Each checked row gets a block of its own, even when the radio is the same as in the block
// before; nothing is merged. The nine checked rows therefore give nine blocks. Within a list the
// row order counts, so radio 1 comes before radio 0 wherever its row does.
TEST(APScript, BlocksOfEveryListInListOrderAndListsInTheirOrder) {
    APScriptSnapshot snapshot;
    // Listed last to first: the order of the lists in the script is fixed.
    snapshot.encryptionKeys = {{{"1", "20", "2", "128bit", "0123456789abcdef0123456789", ""}, true},
                               {{"0", "10", "1", "40bit", "d4c7e2f90b", "transmit-key"}, true}};
    // The unchecked row for radio 1 sits beside a checked one, so a list that is only partly
    // checked is covered too.
    snapshot.broadcastKeys = {{{"0", "10", "300"}, true}, {{"1", "20", "600"}, false}};
    snapshot.authentications = {{{"1", "guest", "shared", "macs", ""}, true}};
    snapshot.ssidVLANs = {{{"1", "guest", "20"}, true}};
    snapshot.ssids = {{{"1", "guest", "guest-mode"}, true},
                      {{"0", "office", "no guest-mode"}, true}};
    snapshot.interfaces = {{{"1", "receive", "diversity", "5", "number", "36"}, true},
                           {{"0", "receive", "diversity", "1", "number", "1"}, true}};
    // The lists appear as interfaces, SSIDs, SSID VLANs, authentications, broadcast keys and
    // encryption keys. In the encryption line for VLAN 20 the last cell is empty, but the blank
    // before it remains, so that line ends in a blank.
    const Lines expected = Joined({
        Block("1", {"      antenna receive diversity", "      channel 36", "      power local 5",
                    "   exit"}),
        Block("0", {"      antenna receive diversity", "      channel 1", "      power local 1",
                    "   exit"}),
        Block("1", {"      ssid guest", "         guest-mode", "      exit", "   exit"}),
        Block("0", {"      ssid office", "         no guest-mode", "      exit", "   exit"}),
        Block("1", {"      ssid guest", "         vlan 20", "      exit", "   exit"}),
        Block("1", {"      ssid guest", "         authentication shared mac-address macs",
                    "      exit", "   exit"}),
        Block("0", {"      broadcast-key vlan 10 change 300", "   exit"}),
        Block("1", {"      encryption vlan 20 key 2 size 128bit 0123456789abcdef0123456789 ",
                    "   exit"}),
        Block("0",
              {"      encryption vlan 10 key 1 size 40bit d4c7e2f90b transmit-key", "   exit"}),
    });
    EXPECT_EQ(Blocks(snapshot), expected);
}

// Cells are put into fixed line patterns without being checked. An empty one leaves its
// surrounding blanks, which gives two blanks between "vlan" and "change" and a trailing blank
// after "ssid".
TEST(APScript, EmptyCellsLeaveTheirPlacesEmpty) {
    APScriptSnapshot snapshot;
    snapshot.ssidVLANs = {{{"", "", "10"}, true}};
    snapshot.broadcastKeys = {{{"0", "", ""}, true}};
    EXPECT_EQ(Blocks(snapshot),
              Joined({Block("", {"      ssid ", "         vlan 10", "      exit", "   exit"}),
                      Block("0", {"      broadcast-key vlan  change ", "   exit"})}));
}

TEST(APScript, AuthenticationLineOfEachModeAndList) {
    struct Case {
        const char* mode;
        const char* first;
        const char* second;
        // No value means that the mode yields no authentication line at all, which is different
        // from a line with empty lists.
        std::optional<QString> line;
    };
    const QString indent = QStringLiteral("         authentication ");
    // For open and shared, an empty list drops its keyword as well, so no stray blank remains.
    // Mode words are matched exactly: "Open" yields nothing.
    const Case cases[] = {
        {"open", "macs", "eaps", indent + "open mac-address macs eap eaps"},
        {"open", "macs", "", indent + "open mac-address macs"},
        {"open", "", "eaps", indent + "open eap eaps"},
        {"open", "", "", indent + "open"},
        {"shared", "macs", "eaps", indent + "shared mac-address macs eap eaps"},
        {"shared", "macs", "", indent + "shared mac-address macs"},
        {"shared", "", "eaps", indent + "shared eap eaps"},
        {"shared", "", "", indent + "shared"},
        // For network-eap the first list is the EAP list, always after one blank.
        {"network-eap", "eaps", "macs", indent + "network-eap eaps mac-address macs"},
        {"network-eap", "eaps", "", indent + "network-eap eaps"},
        {"network-eap", "", "macs", indent + "network-eap  mac-address macs"},
        {"network-eap", "", "", indent + "network-eap "},
        {"Open", "macs", "", std::nullopt},
        {"", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const APAuthenticationRow row{"0", "s", c.mode, c.first, c.second};
        const auto line = AuthenticationLine(row);
        SCOPED_TRACE(std::string(c.mode) + "|" + c.first + "|" + c.second);
        // Stops the test when only one side has a line, so that reading both values below is
        // valid.
        ASSERT_EQ(line.has_value(), c.line.has_value());
        if (line) {
            EXPECT_EQ(*line, *c.line);
        }

        // The same row then goes through the whole script. A mode without a line still opens and
        // closes its interface and SSID; only the authentication line between them is missing.
        APScriptSnapshot snapshot;
        snapshot.authentications = {{row, true}};
        Lines inner{"      ssid s"};
        if (c.line)
            inner.push_back(*c.line);
        inner << "      exit"
              << "   exit";
        EXPECT_EQ(Blocks(snapshot), Block("0", inner));
    }
}

// The separator depends on a row's place in the list, not on whether it is the last one checked.
// With a and b checked and c not, b is still followed by a blank line because c is the last row.
// With c checked, the script ends on c itself.
TEST(APScript, CommandsAreSeparatedExceptAfterTheListsLastRow) {
    const QString tail = QStringLiteral("show ip proxy-mobile                       "
                                        "# display info about proxy Mobile IP.");
    struct Case {
        const char* name;
        QVector<Checked<OTHCommandRow>> commands;
        Lines after; // the lines after "exit" and its separator
    };
    const Case cases[] = {
        {"first two of three checked",
         {{{"a"}, true}, {{"b"}, true}, {{"c"}, false}},
         {"a", " ", "b", " "}},
        {"all three checked",
         {{{"a"}, true}, {{"b"}, true}, {{"c"}, true}},
         {"a", " ", "b", " ", "c"}},
        {"only the last checked", {{{"a"}, false}, {{"c"}, true}}, {"c"}},
        {"a comment tail stays on its line", {{{tail}, true}}, {tail}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        APScriptSnapshot snapshot;
        snapshot.commands = c.commands;
        const Lines all = Script(snapshot);
        // The commands come after the final "exit" and its separator, so they start at index 4.
        // When there are none, the script has just four lines and this part is empty.
        EXPECT_EQ(all.mid(4), c.after) << c.name;
        // Commands must leave the opening and the close untouched, in every case of the table.
        EXPECT_EQ(Lines(all.begin(), all.begin() + 4),
                  (Lines{"enable", "configure terminal", "exit", " "}))
            << c.name;
    }
}
