/*
 * Describes the switch to the main window through fixed texts and a section table, makes the
 * panels, and gathers what they hold into a snapshot for the script writer. The constructor fills
 * in texts only; Build creates the panels and hooks them into the table. StartState and Snapshot
 * follow the panel pointers unchecked, so Build has to run before either.
 */
#include "devices/switch/switch_device.h"

#include "devices/hostname_controls.h"
#include "devices/switch/switch_interfaces_panel.h"
#include "devices/switch/switch_oth_panel.h"
#include "devices/switch/switch_trunk_panel.h"
#include "devices/switch/switch_vlans_panel.h"
#include "devices/switch/switch_vtp_panel.h"
#include "platform/view_panel.h"

#include <QComboBox>

// prefixLength is kept as a reference and handed on when the panels are built, so the object must
// outlive this device.
SwitchDevice::SwitchDevice(QWidget* window, PrefixLength& prefixLength)
    : window_(window), prefixLength_(prefixLength) {
    Word = QStringLiteral("switch");
    View = {QStringLiteral("Switch1"), QStringLiteral("Switch"),
            QStringLiteral("&Switch              [Ctrl+Alt+S]"), Qt::Key_S,
            QStringLiteral("Configure Switch")};
    // The order counts: Build assigns its panels to these entries by index.
    Sections = {
        {QStringLiteral("Interfaces"),
         QStringLiteral("Configure Interfaces and VLANs"),
         QStringLiteral("Configure Switch.[Interfaces]"),
         nullptr,
         {}},
        {QStringLiteral("Create VLANs"),
         QStringLiteral("Create VLANs and Assign Interfaces to VLANs"),
         QStringLiteral("Configure Switch.[Create VLANs]"),
         nullptr,
         {}},
        {QStringLiteral("VTP Domain"),
         QStringLiteral("Set up a VTP Domain"),
         QStringLiteral("Configure Switch.[VTP Domain]"),
         nullptr,
         {}},
        {QStringLiteral("TRUNK"),
         QStringLiteral("Set up a TRUNK"),
         QStringLiteral("Configure Switch.[TRUNKing]"),
         nullptr,
         {}},
        {QStringLiteral("OTH"),
         QStringLiteral("Other Commands"),
         QStringLiteral("Configure Switch.[OTHer Commands]"),
         nullptr,
         {}},
        {QString(), QString(), QString(), nullptr, {}},
    };
    // Counted from 0, this is the blank sixth entry, which gets no panel.
    DisabledTab = 5;
}

void SwitchDevice::Build() {
    Panel_Switch_Interfaces = PlaceViewPanel(new SwitchInterfacesPanel(prefixLength_, window_),
                                             "Panel_Switch_Interfaces");
    Panel_Switch_VLANs = PlaceViewPanel(new SwitchVLANsPanel(window_), "Panel_Switch_VLANs");
    Panel_Switch_VTPDomain =
        PlaceViewPanel(new SwitchVTPDomainPanel(window_), "Panel_Switch_VTPDomain");
    Panel_Switch_TRUNK = PlaceViewPanel(new SwitchTrunkPanel(window_), "Panel_Switch_TRUNK");
    Panel_Switch_OTH = PlaceViewPanel(new SwitchOTHPanel(window_), "Panel_Switch_OTH");
    // Must stand in the order of Sections, since the loop pairs the two by index: panel 0 goes to
    // Interfaces, panel 4 to OTH, and Sections[5] keeps its null panel.
    const QList<QWidget*> panels = {Panel_Switch_Interfaces, Panel_Switch_VLANs,
                                    Panel_Switch_VTPDomain, Panel_Switch_TRUNK, Panel_Switch_OTH};
    for (int i = 0; i < panels.size(); ++i)
        Sections[i].panel = panels[i];
}

void SwitchDevice::StartState() {
    // The ports-to-VLAN editor takes its first port, which enables its Add button.
    Panel_Switch_VLANs->CB_Sw_SelectInterfaceChange();
}

// The rows are taken checked or not; the script writer skips the unchecked ones itself and needs
// each row's place in the full list to set its separators.
SwitchScriptSnapshot SwitchDevice::Snapshot() const {
    SwitchScriptSnapshot s;
    s.hostname = Panel_Switch_Interfaces->Switch_Hostname->Hostname();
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
    // Snapshot would follow null pointers if the panels did not exist yet, so this call has to
    // stay first.
    EnsureBuilt();
    AppendSwitchScript(lines, Snapshot());
}
