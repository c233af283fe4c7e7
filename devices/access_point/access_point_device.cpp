#include "devices/access_point/access_point_device.h"

#include "devices/access_point/ap_oth_panel.h"
#include "devices/hostname_controls.h"
#include "devices/script_lines.h"
#include "platform/guard.h"
#include "platform/labeled_edit.h"
#include "platform/view_panel.h"

#include <QLabel>

AccessPointDevice::AccessPointDevice(QWidget* window) {
    Panel_AP_Interfaces = NewViewPanel(window, "Panel_AP_Interfaces");
    AP_Hostname = new HostnameControls(QStringLiteral("LE_Hostname_AP"),
                                       QStringLiteral("CB_AP_Enable"), Panel_AP_Interfaces);
    AP_Hostname->setGeometry(12, 10, 330, 24);
    QObject::connect(AP_Hostname->Edit(), &LabeledEdit::TextChanged, AP_Hostname,
                     GuardFn(AP_Hostname, [this] { LE_Hostname_APChange(); }));
    Panel_AP_SSID = NewViewPanel(window, "Panel_AP_SSID");
    Panel_AP_Authentication = NewViewPanel(window, "Panel_AP_Authentication");
    Panel_AP_ACLs = NewViewPanel(window, "Panel_AP_ACLs");
    auto* acls = new QLabel(QStringLiteral("ACLs"), Panel_AP_ACLs);
    acls->setObjectName(QStringLiteral("Label_AP_ACLs"));
    acls->setGeometry(20, 20, 200, 24);
    Panel_AP_Encryption = NewViewPanel(window, "Panel_AP_Encryption");
    Panel_AP_OTH = PlaceViewPanel(new APOTHPanel(window), "Panel_AP_OTH");

    Word = QStringLiteral("ap");
    View = {QStringLiteral("AccessPoint1"), QStringLiteral("Access Point"),
            QStringLiteral("&Access Point    [Ctrl+Alt+A]"), Qt::Key_A,
            QStringLiteral("Configure Access Point")};
    Sections = {
        {QStringLiteral("Interfaces"),
         QStringLiteral("Configure Interfaces"),
         QStringLiteral("Configure AP.[Interfaces]"),
         Panel_AP_Interfaces,
         {}},
        {QStringLiteral("SSID"),
         QStringLiteral("Create SSIDs and more..."),
         QStringLiteral("Configure AP.[SSID]"),
         Panel_AP_SSID,
         {}},
        {QStringLiteral("Authentication"),
         QStringLiteral("Configure Authentication"),
         QStringLiteral("Configure AP.[Authentication]"),
         Panel_AP_Authentication,
         {}},
        {QStringLiteral("ACLs"),
         QStringLiteral("[Disabled]: Set up Access Control Lists (ACLs)"),
         QStringLiteral("Configure AP.[ACLs]"),
         Panel_AP_ACLs,
         {}},
        {QStringLiteral("Encryption"), QStringLiteral("Configure Encryption"),
         QStringLiteral("Configure AP.[Encryption]"), Panel_AP_Encryption,
         [this] { EncryptionSetUp(); }},
        {QStringLiteral("OTH"),
         QStringLiteral("Other Commands"),
         QStringLiteral("Configure AP.[OTHer Commands]"),
         Panel_AP_OTH,
         {}},
    };
    DisabledTab = 3;
}

void AccessPointDevice::AppendDeviceScript(QStringList& lines) {
    AppendOpening(lines, AP_Hostname->Hostname());
}

void AccessPointDevice::EncryptionSetUp() {}

void AccessPointDevice::LE_Hostname_APChange() {
    AP_Hostname->FollowEdit();
}
