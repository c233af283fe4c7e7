#pragma once
// The switch's sections through their real widgets: the switch view shown, tabs clicked on the
// bar, rows added, selected and checked as a user does, and the script read from the preview.

#include "devices/switch/switch_interfaces_panel.h"
#include "devices/switch/switch_oth_panel.h"
#include "devices/switch/switch_trunk_panel.h"
#include "devices/switch/switch_vlans_panel.h"
#include "devices/switch/switch_vtp_panel.h"
#include "tests/core/switch_test_support.h"
#include "tests/devices/router_sections_fixture.h"

#include <QAction>

class SwitchSections : public RouterSections {
protected:
    void SetUp() override {
        RouterSections::SetUp();
        RunView(form, "Switch1");
    }

    SwitchInterfacesPanel* interfaces() { return Switch()->Panel_Switch_Interfaces; }
    SwitchVLANsPanel* vlans() { return Switch()->Panel_Switch_VLANs; }
    SwitchVTPDomainPanel* vtp() { return Switch()->Panel_Switch_VTPDomain; }
    SwitchTrunkPanel* trunk() { return Switch()->Panel_Switch_TRUNK; }
    SwitchOTHPanel* swOth() { return Switch()->Panel_Switch_OTH; }

    // Selects a row by a click on its second column, away from the check box.
    static void SelectRow(CheckedList* list, int row) {
        ASSERT_TRUE(row >= 0 && row < list->RowCount());
        const QRect r = RowRect(list, row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(list->columnViewportPosition(1) + 8, r.center().y()));
        ASSERT_EQ(list->SelectedRow(), row);
    }
    // Selects a row and runs its list's Delete item.
    static void DeleteRow(CheckedList* list, int row) {
        SelectRow(list, row);
        ASSERT_TRUE(list->DeleteItem()->isEnabled());
        list->DeleteItem()->trigger();
    }
    // Adds a switch interface on the Interfaces tab: the port number for "FastEthernet", the
    // VLAN number for "VLAN".
    void AddInterface(const QString& type, const QString& number, const QString& ip,
                      const QString& prefix) {
        ShowTab(0);
        Pick(interfaces()->CB_SW_Interface, type);
        if (type == "VLAN")
            Retype(interfaces()->Edit_Vlan_Number, number);
        else
            Pick(interfaces()->CB_SW_FastEthernet_Number, number);
        TypeAddress(interfaces()->SW_Interface_IP, ip);
        Pick(interfaces()->CB_Sw_SM, prefix);
        Click(interfaces()->Button_Sw_AddInterface);
    }
    // Adds a VLAN on the Create VLANs tab by typing and Enter, and checks its row.
    void AddCheckedVLAN(const QString& number, const QString& name) {
        ShowTab(1);
        Retype(vlans()->LE_VLAN_Number, number);
        QTest::keyClick(vlans()->LE_VLAN_Number->Edit(), Qt::Key_Return);
        Retype(vlans()->LE_VLAN_Name, name);
        QTest::keyClick(vlans()->LE_VLAN_Name->Edit(), Qt::Key_Return);
        CheckRow(vlans()->LV_Sw_VLANs, vlans()->LV_Sw_VLANs->RowCount() - 1);
    }
    // Assigns a port to a VLAN on the Create VLANs tab and checks its row.
    void AddCheckedPort(const QString& vlan, const QString& portItem) {
        ShowTab(1);
        if (!vlan.isEmpty())
            Pick(vlans()->CB_Sw_SelectVLAN, vlan);
        Pick(vlans()->CB_Sw_SelectInterface, portItem);
        Click(vlans()->Button_AddPorts2VLANs);
        CheckRow(vlans()->LV_Sw_Ports2VLANs, vlans()->LV_Sw_Ports2VLANs->RowCount() - 1);
    }
    void AddCheckedTrunk(const QString& portItem, const QString& encapsulation) {
        ShowTab(3);
        Pick(trunk()->CB_Trunk_Interfaces, portItem);
        Pick(trunk()->CB_Trunk_Encapsulation, encapsulation);
        Click(trunk()->Button_AddTrunk);
        CheckRow(trunk()->LV_Trunk, trunk()->LV_Trunk->RowCount() - 1);
    }
    // The switch's section of the preview: everything before the trailer's five lines.
    QStringList Section() {
        const QStringList lines = Preview();
        EXPECT_GE(lines.size(), 5);
        return lines.mid(0, lines.size() - 5);
    }
};
