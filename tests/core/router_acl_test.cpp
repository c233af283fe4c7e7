/*
 * Checks how the access list editor turns its controls into table rows and which controls it
 * enables. MakeACLEntry makes an ACLEntryRow from an ACLEntryControls, and most checks compare its
 * cells. Rows paired with a checked flag go to CheckedACLNumbers, whose texts start with a blank;
 * MakeAccessGroup takes a picked number in that same form and drops the blank. The functions get
 * everything as arguments, so no window is needed and the tests can run in any order.
 */
#include "devices/router/access_lists.h"
#include "tests/core/router_test_support.h"

#include <gtest/gtest.h>

using namespace router_test;

namespace {

// A complete set of controls for "permit ip any any" with the port left at its default, so that
// each test changes just the fields it is about.
ACLEntryControls Entry(const char* typeItem, const char* number) {
    ACLEntryControls controls;
    controls.typeItem = typeItem;
    controls.number = number;
    controls.access = "permit";
    controls.protocol = "ip";
    controls.source = "Any";
    controls.sourceIP = "0.0.0.0";
    controls.sourceSM = "0.0.0.0";
    controls.op = "eq";
    controls.dest = "Any";
    controls.destIP = "0.0.0.0";
    controls.destSM = "0.0.0.0";
    return controls;
}

} // namespace

TEST(MakeACLEntry, BuildsTheCellsOfEachListType) {
    struct Case {
        const char* what;
        ACLEntryControls controls;
        QStringList cells;
    };
    // Protocol, port and destination are set, yet the cells must equal those of the plain standard
    // entry: a standard list has a source but none of the other three.
    ACLEntryControls standardIgnoresHidden = Entry("SACL = Standard ACL", "10");
    standardIgnoresHidden.protocol = "tcp";
    standardIgnoresHidden.port = "80";
    standardIgnoresHidden.dest = "IP";
    ACLEntryControls extended = Entry("XACL = Xtended ACL", "101");
    extended.access = "deny";
    extended.protocol = "tcp";
    extended.source = "IP";
    extended.sourceIP = "10.1.1.0";
    extended.sourceSM = "0.0.0.255";
    extended.port = "80";
    // The destination choice stays "Any", so the address typed in destIP must not reach the cells.
    // The empty port still leaves the operator and its blank, "lt ".
    ACLEntryControls namedEmptyPort = Entry("NACL = Named ACL", "web");
    namedEmptyPort.op = "lt";
    namedEmptyPort.destIP = "192.168.1.0";
    ACLEntryControls extendedToHost = Entry("XACL = Xtended ACL", "102");
    extendedToHost.protocol = "udp";
    extendedToHost.op = "gt";
    extendedToHost.port = "1023";
    extendedToHost.dest = "IP";
    extendedToHost.destIP = "192.168.1.7";
    extendedToHost.destSM = "0.0.0.0";
    // The cells are type, number, access, protocol, source, operator with port, and destination.
    // The type is the short code before " = " in the item, so "XACL = Xtended ACL" gives "XACL".
    // "IP" as source or destination gives address and mask joined by a blank, "Any" gives "any".
    const Case cases[] = {
        {"standard",
         Entry("SACL = Standard ACL", "10"),
         {"SACL", "10", "permit", "", "any", "", ""}},
        {"standard, extended controls ignored",
         standardIgnoresHidden,
         {"SACL", "10", "permit", "", "any", "", ""}},
        {"extended",
         extended,
         {"XACL", "101", "deny", "tcp", "10.1.1.0 0.0.0.255", "eq 80", "any"}},
        {"named, empty port", namedEmptyPort, {"NACL", "web", "permit", "ip", "any", "lt ", "any"}},
        {"extended to a host",
         extendedToHost,
         {"XACL", "102", "permit", "udp", "any", "gt 1023", "192.168.1.7 0.0.0.0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeACLEntry(c.controls).cells(), c.cells) << c.what;
}

// The entry takes the number the edit shows, whatever was picked in CB_SelectACL before.
TEST(MakeACLEntry, TakesTheNumberAsTyped) {
    // Neither an empty text nor letters are refused at this point.
    EXPECT_EQ(MakeACLEntry(Entry("SACL = Standard ACL", "")).number, "");
    EXPECT_EQ(MakeACLEntry(Entry("SACL = Standard ACL", "abc")).number, "abc");
}

TEST(MakeAccessGroup, TakesTheShownChoicesAndThePickedOrTypedNumber) {
    struct Case {
        const char* interfaceItem;
        const char* selectACLItem;
        const char* typed;
        const char* directionItem;
        QStringList cells;
    };
    // A picked number wins over a typed one: " 101" with "10" typed gives "101". With nothing
    // picked the typed text is taken, even when empty. The leading blank of the combo items is
    // dropped.
    const Case cases[] = {
        {" s0", "", "10", " in", {"s0", "10", "in"}},
        {" e0/0", " 101", "10", " out", {"e0/0", "101", "out"}},
        {" s0", "", "", " in", {"s0", "", "in"}},
        {"", "", "", "", {"", "", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            MakeAccessGroup(c.interfaceItem, c.selectACLItem, c.typed, c.directionItem).cells(),
            c.cells);
    }
}

TEST(CheckedACLNumbers, OffersTheNumbersOfTheCheckedEntries) {
    const ACLEntryRow ten = MakeACLEntry(Entry("SACL = Standard ACL", "10"));
    const ACLEntryRow hundredOne = MakeACLEntry(Entry("XACL = Xtended ACL", "101"));
    const ACLEntryRow twenty = MakeACLEntry(Entry("SACL = Standard ACL", "20"));
    // The same number checked twice is offered twice; the row order is kept.
    EXPECT_EQ(CheckedACLNumbers({{ten, true}, {ten, true}, {hundredOne, true}}),
              (QStringList{" 10", " 10", " 101"}));
    EXPECT_EQ(CheckedACLNumbers({{ten, false}, {twenty, true}, {hundredOne, false}}),
              QStringList{" 20"});
    EXPECT_TRUE(CheckedACLNumbers({{ten, false}, {hundredOne, false}}).isEmpty());
    EXPECT_TRUE(CheckedACLNumbers({}).isEmpty());
}

TEST(CheckedInterfaces, CountAndNameTheCheckedRouterInterfaces) {
    const QStringList s0{"s0", "10.1.1.1", "255.255.255.0", "64000", "", "no shut"};
    const QStringList f00{"f0/0", "192.168.1.1", "255.255.255.0", "", "LAN", ""};
    const QStringList l0{"l0", "1.1.1.1", "255.255.255.0", "", "", ""};
    // The interface rows come as plain cells, and the name is the first of them.
    const QVector<Checked<QStringList>> none{{s0, false}, {f00, false}, {l0, false}};
    EXPECT_EQ(CountCheckedInterfaces(none), 0);
    EXPECT_TRUE(CheckedInterfaceNames(none).isEmpty());
    EXPECT_EQ(CountCheckedInterfaces({}), 0);

    const QVector<Checked<QStringList>> two{{s0, true}, {f00, false}, {l0, true}};
    EXPECT_EQ(CountCheckedInterfaces(two), 2);
    EXPECT_EQ(CheckedInterfaceNames(two), (QStringList{" s0", " l0"}));
}

TEST(ACLControlStatesFor, EnablesExactlyTheAddressesTheEntryTakes) {
    struct Case {
        const char* type;
        const char* source;
        const char* dest;
        bool extendedShown, sourceEnabled, destEnabled;
    };
    // An address edit is enabled when its choice is "IP". The destination also needs an extended
    // or named list, so "IP" for both under a standard list enables the source alone.
    const Case cases[] = {
        {"SACL = Standard ACL", "Any", "Any", false, false, false},
        {"SACL = Standard ACL", "IP", "IP", false, true, false},
        {"XACL = Xtended ACL", "Any", "Any", true, false, false},
        {"XACL = Xtended ACL", "Any", "IP", true, false, true},
        {"NACL = Named ACL", "IP", "Any", true, true, false},
        {"NACL = Named ACL", "Any", "IP", true, false, true},
    };
    for (const Case& c : cases) {
        const ACLControlStates states = ACLControlStatesFor(c.type, c.source, c.dest);
        EXPECT_EQ(states.extendedShown, c.extendedShown) << c.type << c.source << c.dest;
        EXPECT_EQ(states.sourceEnabled, c.sourceEnabled) << c.type << c.source << c.dest;
        EXPECT_EQ(states.destEnabled, c.destEnabled) << c.type << c.source << c.dest;
    }
}

TEST(AccessListRecords, CellsRoundTrip) {
    const ACLEntryRow entry{"XACL", "101", "deny", "tcp", "any", "eq 80", "any"};
    EXPECT_EQ(ACLEntryRow::fromCells(entry.cells()).cells(), entry.cells());
    // A list with too few cells is accepted, and the row still gives all seven.
    EXPECT_EQ(ACLEntryRow::fromCells({"SACL"}).cells().size(), 7);
    const AccessGroupRow group{"s0", "10", "in"};
    EXPECT_EQ(group.cells(), (QStringList{"s0", "10", "in"}));
    EXPECT_EQ(AccessGroupRow::fromCells(group.cells()).cells(), group.cells());
}
