#include "devices/switch/switch_device.h"

#include "devices/hostname_controls.h"
#include "devices/script_lines.h"
#include "devices/switch/switch_oth_panel.h"
#include "platform/guard.h"
#include "platform/labeled_edit.h"
#include "platform/view_panel.h"

SwitchDevice::SwitchDevice(QWidget* window) {
    Panel_Switch_Interfaces = NewViewPanel(window, "Panel_Switch_Interfaces");
    Switch_Hostname =
        new HostnameControls(QStringLiteral("LE_Hostname_Switch"),
                             QStringLiteral("CB_Sw_Hostname_Ena"), Panel_Switch_Interfaces);
    Switch_Hostname->setGeometry(12, 10, 330, 24);
    QObject::connect(Switch_Hostname->Edit(), &LabeledEdit::TextChanged, Switch_Hostname,
                     GuardFn(Switch_Hostname, [this] { LE_Hostname_SwitchChange(); }));
    Panel_Switch_VLANs = NewViewPanel(window, "Panel_Switch_VLANs");
    Panel_Switch_VTPDomain = NewViewPanel(window, "Panel_Switch_VTPDomain");
    Panel_Switch_TRUNK = NewViewPanel(window, "Panel_Switch_TRUNK");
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

void SwitchDevice::AppendDeviceScript(QStringList& lines) {
    AppendOpening(lines, Switch_Hostname->Hostname());
}

void SwitchDevice::LE_Hostname_SwitchChange() {
    Switch_Hostname->FollowEdit();
}
