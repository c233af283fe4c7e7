// The switch's row records, its port pools and the interface lists it shares with the router.
#include "devices/interface_lists.h"
#include "devices/switch/port2vlan_row.h"
#include "devices/switch/port_pool.h"
#include "devices/switch/switch_interface_row.h"
#include "devices/switch/trunk_row.h"
#include "devices/switch/vlan_row.h"
#include "tests/core/router_test_support.h"

#include <gtest/gtest.h>

using router_test::Str;
using router_test::Strs;

TEST(SwitchPortPool, TwelveItemsThePortNineOneEndingWithABlank) {
    const QStringList items = SwitchPortChoices();
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(Str(items.at(0)), "FastEthernet 0/0 = f0/0");
    EXPECT_EQ(Str(items.at(3)), "FastEthernet 0/3 = f0/3");
    EXPECT_EQ(Str(items.at(9)), "FastEthernet 0/9 = f0/9 ");
    EXPECT_EQ(Str(items.at(10)), "FastEthernet 0/10 = f0/10");
    EXPECT_EQ(Str(items.at(11)), "FastEthernet 0/11 = f0/11");
}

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
        EXPECT_EQ(Str(ShortPortName(c.item)), c.shortName) << c.item;
        EXPECT_EQ(Str(GivenBackPortChoice(ShortPortName(c.item))), c.givenBack) << c.item;
    }
    // Given back, port 9's item has two blanks before the "=" and the same short name.
    EXPECT_EQ(Str(ShortPortName(GivenBackPortChoice(" f0/9 "))), " f0/9 ");
}

TEST(SwitchRows, CellsRoundTrip) {
    const SwitchInterfaceRow sw{"VLAN 20", "10.0.0.1", "255.255.255.0", "office", "no shut"};
    EXPECT_EQ(Strs(sw.cells()),
              Strs({"VLAN 20", "10.0.0.1", "255.255.255.0", "office", "no shut"}));
    EXPECT_EQ(Strs(SwitchInterfaceRow::fromCells(sw.cells()).cells()), Strs(sw.cells()));
    EXPECT_EQ(Strs(VLANRow::fromCells({"10", "sales"}).cells()), Strs({"10", "sales"}));
    EXPECT_EQ(Strs(Port2VLANRow::fromCells({"", " f0/9 "}).cells()), Strs({"", " f0/9 "}));
    EXPECT_EQ(Strs(TrunkRow::fromCells({" f0/3", "Dot1Q"}).cells()), Strs({" f0/3", "Dot1Q"}));
    // Short rows read missing cells as empty.
    EXPECT_EQ(Strs(SwitchInterfaceRow::fromCells({"f0/1"}).cells()),
              Strs({"f0/1", "", "", "", ""}));
}

TEST(InterfaceLists, SwitchTypesNumbersAndNames) {
    EXPECT_EQ(Strs(SwitchInterfaceTypes()), Strs({"FastEthernet", "VLAN"}));
    EXPECT_EQ(Strs(SwitchFastEthernetNumbers()),
              Strs({"0/0", "0/1", "0/2", "0/3", "0/4", "0/5", "0/6", "0/7", "0/8", "0/9", "0/10 ",
                    "0/11", "0/12"}));
    EXPECT_EQ(Str(SwitchInterfaceName("VLAN", "0/3", "20")), "VLAN 20");
    EXPECT_EQ(Str(SwitchInterfaceName("VLAN", "0/3", "")), "VLAN ");
    EXPECT_EQ(Str(SwitchInterfaceName("FastEthernet", "0/10 ", "20")), "f0/10 ");
}

TEST(InterfaceLists, RouterTypesNumbersAndNames) {
    EXPECT_EQ(Strs(RouterInterfaceTypes()),
              Strs({"Loopback", "Serial", "Ethernet", "FastEthernet"}));
    EXPECT_EQ(RouterInterfaceNumbers("Loopback").size(), 10);
    EXPECT_EQ(Strs(RouterInterfaceNumbers("Ethernet")), Strs({"0", "1", "0/0"}));
    EXPECT_TRUE(RouterInterfaceNumbers("VLAN").isEmpty());
    EXPECT_EQ(Str(RouterInterfaceName("Serial", "1")), "s1");
    EXPECT_EQ(Str(RouterInterfaceName("FastEthernet", "0/1")), "f0/1");
}

TEST(InterfaceLists, MaskItemsAndCells) {
    const QStringList masks = MaskPrefixItems();
    ASSERT_EQ(masks.size(), 25);
    EXPECT_EQ(Str(masks.first()), "/8");
    EXPECT_EQ(Str(masks.last()), "/32");
    const InterfaceCells placeholder =
        MakeInterfaceCells("1.1.1.1", "255.0.0.0", DescriptionPlaceholder(), false);
    EXPECT_EQ(Str(placeholder.description), "");
    EXPECT_EQ(Str(placeholder.noShut), "");
    const InterfaceCells typed = MakeInterfaceCells("1.1.1.1", "255.0.0.0", "uplink", true);
    EXPECT_EQ(Str(typed.description), "uplink");
    EXPECT_EQ(Str(typed.noShut), "no shut");
}
