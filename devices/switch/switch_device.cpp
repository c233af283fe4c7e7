#include "devices/switch/switch_device.h"

#include "devices/hostname_controls.h"
#include "devices/switch/switch_interfaces_panel.h"
#include "devices/switch/switch_oth_panel.h"
#include "devices/switch/switch_trunk_panel.h"
#include "devices/switch/switch_vlans_panel.h"
#include "devices/switch/switch_vtp_panel.h"
#include "platform/view_panel.h"

#include <QComboBox>

SwitchDevice::SwitchDevice(QWidget* window, PrefixLength& prefixLength) {
    Panel_Switch_Interfaces =
        PlaceViewPanel(new SwitchInterfacesPanel(prefixLength, window), "Panel_Switch_Interfaces");
    Switch_Hostname = Panel_Switch_Interfaces->Switch_Hostname;
    Panel_Switch_VLANs = PlaceViewPanel(new SwitchVLANsPanel(window), "Panel_Switch_VLANs");
    Panel_Switch_VTPDomain =
        PlaceViewPanel(new SwitchVTPDomainPanel(window), "Panel_Switch_VTPDomain");
    Panel_Switch_TRUNK = PlaceViewPanel(new SwitchTrunkPanel(window), "Panel_Switch_TRUNK");
    Panel_Switch_OTH = PlaceViewPanel(new SwitchOTHPanel(window), "Panel_Switch_OTH");

    Word = QStringLiteral("switch");
    View = {QStringLiteral("Switch1"), QStringLiteral("Switch"),
            QStringLiteral("&Switch              [Ctrl+Alt+S]"), Qt::Key_S,
            QStringLiteral("Configure Switch")};
    Sections = {
        {QStringLiteral("Interfaces"),
         QStringLiteral("Configure Interfaces and VLANs"),
         QStringLiteral("Configure Switch.[Interfaces]"),
         Panel_Switch_Interfaces,
         {}},
        {QStringLiteral("Create VLANs"),
         QStringLiteral("Create VLANs and Assign Interfaces to VLANs"),
         QStringLiteral("Configure Switch.[Create VLANs]"),
         Panel_Switch_VLANs,
         {}},
        {QStringLiteral("VTP Domain"),
         QStringLiteral("Set up a VTP Domain"),
         QStringLiteral("Configure Switch.[VTP Domain]"),
         Panel_Switch_VTPDomain,
         {}},
        {QStringLiteral("TRUNK"),
         QStringLiteral("Set up a TRUNK"),
         QStringLiteral("Configure Switch.[TRUNKing]"),
         Panel_Switch_TRUNK,
         {}},
        {QStringLiteral("OTH"),
         QStringLiteral("Other Commands"),
         QStringLiteral("Configure Switch.[OTHer Commands]"),
         Panel_Switch_OTH,
         {}},
        {QString(), QString(), QString(), nullptr, {}},
    };
    DisabledTab = 5;
}

void SwitchDevice::StartState() {
    // The ports-to-VLAN editor takes its first port, which enables its Add button.
    Panel_Switch_VLANs->CB_Sw_SelectInterfaceChange();
}

SwitchScriptSnapshot SwitchDevice::Snapshot() const {
    SwitchScriptSnapshot s;
    s.hostname = Switch_Hostname->Hostname();
    s.interfaces = Panel_Switch_Interfaces->InterfaceRows();
    s.vlans = Panel_Switch_VLANs->VLANRows();
    s.ports = Panel_Switch_VLANs->Port2VLANRows();
    s.trunks = Panel_Switch_TRUNK->TrunkRows();
    s.vtpDomain = Panel_Switch_VTPDomain->VTPDomain;
    s.vtpPassword = Panel_Switch_VTPDomain->VTPPassword;
    s.vtpType = Panel_Switch_VTPDomain->CB_VTP_Type->currentText();
    s.commands = Panel_Switch_OTH->CommandRows();
    return s;
}

void SwitchDevice::AppendDeviceScript(QStringList& lines) {
    AppendSwitchScript(lines, Snapshot());
}
