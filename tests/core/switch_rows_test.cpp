// The switch's row records, its port pools and the interface lists it shares with the router.
#include "devices/interface_lists.h"
#include "devices/switch/port2vlan_row.h"
#include "devices/switch/port_pool.h"
#include "devices/switch/switch_interface_row.h"
#include "devices/switch/trunk_row.h"
#include "devices/switch/vlan_row.h"
#include "tests/core/router_test_support.h"

#include <gtest/gtest.h>

// The exact texts matter because the short name cut from an item keeps its blanks. A blank lost or
// added here would change the names that ShortPortName() gives.
TEST(SwitchPortPool, TwelveItemsThePortNineOneEndingWithABlank) {
    const QStringList items = SwitchPortChoices();
    // Stops the test on a wrong size, since at(11) below needs all twelve items.
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.at(0), "FastEthernet 0/0 = f0/0");
    EXPECT_EQ(items.at(3), "FastEthernet 0/3 = f0/3");
    EXPECT_EQ(items.at(9), "FastEthernet 0/9 = f0/9 ");
    EXPECT_EQ(items.at(10), "FastEthernet 0/10 = f0/10");
    EXPECT_EQ(items.at(11), "FastEthernet 0/11 = f0/11");
}

// A short name is all that follows the first "=", blanks included, or the whole text without one.
// Giving it back drops its first two characters and puts the rest between "FastEthernet " and "
// =": " f0/3" leaves "0/3", hence "FastEthernet 0/3 = f0/3". Two characters go whatever they are,
// so "b=c" leaves "c".
TEST(SwitchPortPool, ShortNamesAndGivenBackItems) {
    struct Case {
        const char* item;
        const char* shortName;
        const char* givenBack;
    };
    const Case cases[] = {
        {"FastEthernet 0/3 = f0/3", " f0/3", "FastEthernet 0/3 = f0/3"},
        {"FastEthernet 0/9 = f0/9 ", " f0/9 ", "FastEthernet 0/9  = f0/9 "},
        {"FastEthernet 0/11 = f0/11", " f0/11", "FastEthernet 0/11 = f0/11"},
        {"a=b=c", "b=c", "FastEthernet c =b=c"},
        {"no equals", "no equals", "FastEthernet  equals =no equals"},
        {"", "", "FastEthernet  ="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortPortName(c.item), c.shortName) << c.item;
        // Going there and back restores the item for ports 3 and 11, but not for port 9: the short
        // name's closing blank lands before the "=" as well.
        EXPECT_EQ(GivenBackPortChoice(ShortPortName(c.item)), c.givenBack) << c.item;
    }
    // Given back, port 9's item has two blanks before the "=" and the same short name.
    EXPECT_EQ(ShortPortName(GivenBackPortChoice(" f0/9 ")), " f0/9 ");
}

TEST(SwitchRows, CellsRoundTrip) {
    const SwitchInterfaceRow sw{"VLAN 20", "10.0.0.1", "255.255.255.0", "office", "no shut"};
    EXPECT_EQ(sw.cells(),
              QStringList({"VLAN 20", "10.0.0.1", "255.255.255.0", "office", "no shut"}));
    // Cells keep one fixed order in both directions, so a swapped pair in either function shows up
    // here.
    EXPECT_EQ(SwitchInterfaceRow::fromCells(sw.cells()).cells(), sw.cells());
    EXPECT_EQ(VLANRow::fromCells({"10", "sales"}).cells(), QStringList({"10", "sales"}));
    // An empty VLAN cell stays in place and the blanks around the port survive: nothing is trimmed
    // or dropped.
    EXPECT_EQ(Port2VLANRow::fromCells({"", " f0/9 "}).cells(), QStringList({"", " f0/9 "}));
    EXPECT_EQ(TrunkRow::fromCells({" f0/3", "Dot1Q"}).cells(), QStringList({" f0/3", "Dot1Q"}));
    // Short rows read missing cells as empty.
    EXPECT_EQ(SwitchInterfaceRow::fromCells({"f0/1"}).cells(),
              QStringList({"f0/1", "", "", "", ""}));
}

TEST(InterfaceLists, SwitchTypesNumbersAndNames) {
    EXPECT_EQ(SwitchInterfaceTypes(), QStringList({"FastEthernet", "VLAN"}));
    EXPECT_EQ(SwitchFastEthernetNumbers(),
              QStringList({"0/0", "0/1", "0/2", "0/3", "0/4", "0/5", "0/6", "0/7", "0/8", "0/9",
                           "0/10 ", "0/11", "0/12"}));
    // For "VLAN" the name comes from the third argument and the number is ignored; for
    // "FastEthernet" it is the other way round, with "f" before the number and its closing blank
    // kept.
    EXPECT_EQ(SwitchInterfaceName("VLAN", "0/3", "20"), "VLAN 20");
    EXPECT_EQ(SwitchInterfaceName("VLAN", "0/3", ""), "VLAN ");
    EXPECT_EQ(SwitchInterfaceName("FastEthernet", "0/10 ", "20"), "f0/10 ");
}

TEST(InterfaceLists, RouterTypesNumbersAndNames) {
    EXPECT_EQ(RouterInterfaceTypes(),
              QStringList({"Loopback", "Serial", "Ethernet", "FastEthernet"}));
    EXPECT_EQ(RouterInterfaceNumbers("Loopback").size(), 10);
    EXPECT_EQ(RouterInterfaceNumbers("Ethernet"), QStringList({"0", "1", "0/0"}));
    // A type the router does not offer gives an empty list.
    EXPECT_TRUE(RouterInterfaceNumbers("VLAN").isEmpty());
    EXPECT_EQ(RouterInterfaceName("Serial", "1"), "s1");
    EXPECT_EQ(RouterInterfaceName("FastEthernet", "0/1"), "f0/1");
}

TEST(InterfaceLists, MaskItemsAndCells) {
    const QStringList masks = MaskPrefixItems();
    // One item per prefix length from 8 to 32, both ends included: 32 - 8 + 1 = 25.
    ASSERT_EQ(masks.size(), 25);
    EXPECT_EQ(masks.first(), "/8");
    EXPECT_EQ(masks.last(), "/32");
    // The placeholder text counts as no description, so it never reaches the cell. The flag
    // becomes text: "no shut" when set, empty otherwise.
    const InterfaceCells placeholder =
        MakeInterfaceCells("1.1.1.1", "255.0.0.0", DescriptionPlaceholder(), false);
    EXPECT_EQ(placeholder.description, "");
    EXPECT_EQ(placeholder.noShut, "");
    const InterfaceCells typed = MakeInterfaceCells("1.1.1.1", "255.0.0.0", "uplink", true);
    EXPECT_EQ(typed.description, "uplink");
    EXPECT_EQ(typed.noShut, "no shut");
}
