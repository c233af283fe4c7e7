/*
 * Pins down fixed tables and two small row types by comparing them with literal text. A route type
 * is looked up to give a preset network, a preset mask and an editable flag, while three lists
 * supply the ready-made commands for routers, switches and access points. Both row types turn into
 * a list of cells and are built again from such a list, so the cells must carry the whole record.
 * The tests share no state and may run in any order.
 */
#include "devices/oth_command_row.h"
#include "devices/oth_commands.h"
#include "devices/router/route_row.h"
#include "devices/router/routes.h"
#include "tests/core/router_test_support.h"

#include <gtest/gtest.h>

using namespace router_test;

TEST(RoutePresetFor, GivesEachTypeItsNetworkAndMask) {
    // List equality also compares order, so moving an entry fails here.
    EXPECT_EQ(RouteTypeItems(), (QStringList{"Static", "Default", "Dynamic"}));
    struct Case {
        const char* type;
        bool editable;
        const char* network;
        const char* mask;
    };
    const Case cases[] = {{"Static", true, "16.16.16.0", "255.255.255.0"},
                          {"Default", false, "0.0.0.0", "0.0.0.0"},
                          {"Dynamic", true, "10.10.10.96", "255.255.255.240"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto preset = RoutePresetFor(c.type);
        // The fatal check comes first because the lines below read through the preset, which is
        // only there for a known type.
        ASSERT_TRUE(preset);
        EXPECT_EQ(preset->editable, c.editable);
        EXPECT_EQ(preset->network, c.network);
        EXPECT_EQ(preset->mask, c.mask);
    }
    // The lookup matches the exact spelling: an empty text, a lower-case initial or a trailing
    // blank finds no preset.
    for (const char* other : {"", "static", "Static "})
        EXPECT_FALSE(RoutePresetFor(other)) << other;
}

TEST(RouteRecord, CellsRoundTrip) {
    const RouteRow route{"Static", "16.16.16.0", "255.255.255.0", "200.200.200.34"};
    EXPECT_EQ(route.cells(),
              (QStringList{"Static", "16.16.16.0", "255.255.255.0", "200.200.200.34"}));
    // The comparison is made on cells, so the round trip is checked without needing an equality
    // operator for the row type.
    EXPECT_EQ(RouteRow::fromCells(route.cells()).cells(), route.cells());
}

namespace {

// A command with its comment: the blanks before "#", "#", the blanks after it, the comment.
QString Commented(const char* command, int before, int after, const char* comment) {
    // The blank counts belong to each item and follow no common column: "show vlan" with 31 blanks
    // puts its "#" at index 40, "show vtp status" with 22 puts it at 37.
    return command + Blanks(before) + "#" + Blanks(after) + comment;
}

} // namespace

TEST(OTHCommandItems, RouterItemsAsTheMenuGivesThem) {
    const QStringList expected{
        "show ip interface brief",
        Commented("show ip route", 23, 5, "Routing Table"),
        "show running-config",
        "copy running-config startup-config",
        Commented("show ip ospf neighbor", 10, 5, "OSPF neighbor"),
        Commented("show ip ospf database", 9, 5, "OSPF database"),
        Commented("show ip eigrp neighbor", 9, 5, "EIGRP neighbor"),
        Commented("show ip eigrp topology", 9, 5, "EIGRP topology"),
    };
    EXPECT_EQ(RouterOTHCommandItems(), expected);
}

TEST(OTHCommandItems, SwitchItemsAsTheMenuGivesThem) {
    const QStringList expected{
        Commented("show ip interface brief", 13, 5, "Interfaces"),
        Commented("show vlan", 31, 5, "Dislpay VLANs"),
        Commented("show vtp status", 22, 5, "VTP Status"),
        Commented("show vtp counters", 18, 5, "VTP Counters"),
        Commented("show interface status", 14, 5, "Interface Status"),
        Commented("show span", 30, 5, "Verify Spanning-Tree"),
    };
    EXPECT_EQ(SwitchOTHCommandItems(), expected);
}

TEST(OTHCommandItems, AccessPointItemsAsTheMenuGivesThem) {
    const QStringList expected{
        "show interfaces dot11radio",
        "show interfaces dot11radio 0",
        "show interfaces dot11radio 1",
        "show controllers dot11radio 0",
        "show controllers dot11radio 1",
        "show dot11 associations",
        "show dot11 associations client",
        "show dot11 associations statistics",
        "clear ip proxy-mobile subnet-map",
        "show ip proxy-mobile subnet-map",
        Commented("show ip proxy-mobile", 23, 1, "display info about proxy Mobile IP."),
        Commented("show ip proxy-mobile detail", 14, 1, "display proxy Mobile IP details."),
        "show led flash",
    };
    EXPECT_EQ(APOTHCommandItems(), expected);
}

TEST(OTHCommandRecord, IsTheWholeItem) {
    // Item 1 is "show ip route" with its blanks and comment, which shows that the row keeps the
    // text after the "#" too.
    const OTHCommandRow row{RouterOTHCommandItems().at(1)};
    EXPECT_EQ(row.cells(), QStringList{RouterOTHCommandItems().at(1)});
    EXPECT_EQ(OTHCommandRow::fromCells(row.cells()).command, row.command);
}
