/*
 * Describes the access point as a device with six sections, builds their panels and turns what
 * they hold into script lines. The constructor sets only texts and section entries; Build makes
 * the panels and puts them into those entries by position. For a script the rows of the panels are
 * first gathered into one snapshot, which is then passed on to be written. Whatever touches a
 * panel needs Build to have run before it.
 */
#include "devices/access_point/access_point_device.h"

#include "devices/access_point/ap_authentication_panel.h"
#include "devices/access_point/ap_encryption_panel.h"
#include "devices/access_point/ap_interfaces_panel.h"
#include "devices/access_point/ap_oth_panel.h"
#include "devices/access_point/ap_ssid_panel.h"
#include "platform/guard.h"
#include "platform/view_panel.h"

#include <QLabel>

// The window is kept as the parent for the panels that Build makes later; no widget is created
// here.
AccessPointDevice::AccessPointDevice(QWidget* window) : window_(window) {
    Word = QStringLiteral("ap");
    View = {QStringLiteral("AccessPoint1"), QStringLiteral("Access Point"),
            QStringLiteral("&Access Point    [Ctrl+Alt+A]"), Qt::Key_A,
            QStringLiteral("Configure Access Point")};
    // The order matters: Build fills the panel fields by index, and DisabledTab is an index too.
    // The Encryption entry's function captures this, so the device must stay at its address for as
    // long as that function can be called.
    Sections = {
        {QStringLiteral("Interfaces"),
         QStringLiteral("Configure Interfaces"),
         QStringLiteral("Configure AP.[Interfaces]"),
         nullptr,
         {}},
        {QStringLiteral("SSID"),
         QStringLiteral("Create SSIDs and more..."),
         QStringLiteral("Configure AP.[SSID]"),
         nullptr,
         {}},
        {QStringLiteral("Authentication"),
         QStringLiteral("Configure Authentication"),
         QStringLiteral("Configure AP.[Authentication]"),
         nullptr,
         {}},
        {QStringLiteral("ACLs"),
         QStringLiteral("[Disabled]: Set up Access Control Lists (ACLs)"),
         QStringLiteral("Configure AP.[ACLs]"),
         nullptr,
         {}},
        {QStringLiteral("Encryption"), QStringLiteral("Configure Encryption"),
         QStringLiteral("Configure AP.[Encryption]"), nullptr, [this] { EncryptionSetUp(); }},
        {QStringLiteral("OTH"),
         QStringLiteral("Other Commands"),
         QStringLiteral("Configure AP.[OTHer Commands]"),
         nullptr,
         {}},
    };
    // Counted from 0, this is the ACLs entry.
    DisabledTab = 3;
}

void AccessPointDevice::Build() {
    Panel_AP_Interfaces = PlaceViewPanel(new APInterfacesPanel(window_), "Panel_AP_Interfaces");
    Panel_AP_SSID = PlaceViewPanel(new APSSIDPanel(window_), "Panel_AP_SSID");
    Panel_AP_Authentication =
        PlaceViewPanel(new APAuthenticationPanel(window_), "Panel_AP_Authentication");
    // The encryption panel is given the SSID panel, so that one must exist first.
    Panel_AP_Encryption =
        PlaceViewPanel(new APEncryptionPanel(Panel_AP_SSID, window_), "Panel_AP_Encryption");
    Panel_AP_OTH = PlaceViewPanel(new APOTHPanel(window_), "Panel_AP_OTH");
    // The section stays disabled; its panel only names it.
    Panel_AP_ACLs = NewViewPanel(window_, "Panel_AP_ACLs");
    auto* acls = new QLabel(QStringLiteral("ACLs"), Panel_AP_ACLs);
    acls->setObjectName(QStringLiteral("Label_AP_ACLs"));
    acls->setGeometry(20, 20, 200, 24);
    // The SSID rows feed the authentication's SSID choices.
    QObject::connect(Panel_AP_SSID, &APSSIDPanel::SSIDChoicesChanged, Panel_AP_Authentication,
                     Guard(Panel_AP_Authentication, &APAuthenticationPanel::SetSSIDChoices));
    // Must list the panels in the order of Sections: with two of them swapped, a section would
    // open the other one's panel. ACLs stands fourth here although it was built last.
    const QList<QWidget*> sectionPanels = {Panel_AP_Interfaces,     Panel_AP_SSID,
                                           Panel_AP_Authentication, Panel_AP_ACLs,
                                           Panel_AP_Encryption,     Panel_AP_OTH};
    for (int i = 0; i < sectionPanels.size(); ++i)
        Sections[i].panel = sectionPanels[i];
}

// Writes straight into the interfaces panel, so it may run only after Build.
void AccessPointDevice::StartState() {
    Panel_AP_Interfaces->APChannelMode = QStringLiteral("number");
    Panel_AP_Interfaces->APRadio = QStringLiteral("0");
}

// Gathers the rows of five panels into one value, so that the script writer needs no access to
// widgets. The ACLs panel holds only a label and adds nothing.
APScriptSnapshot AccessPointDevice::Snapshot() const {
    APScriptSnapshot s;
    s.hostname = Panel_AP_Interfaces->Hostname();
    s.interfaces = Panel_AP_Interfaces->InterfaceRows();
    s.ssids = Panel_AP_SSID->SSIDRows();
    s.ssidVLANs = Panel_AP_SSID->SSIDVLANRows();
    s.authentications = Panel_AP_Authentication->AuthenticationRows();
    s.broadcastKeys = Panel_AP_Encryption->BroadcastKeyRows();
    s.encryptionKeys = Panel_AP_Encryption->EncryptionKeyRows();
    s.commands = Panel_AP_OTH->CommandRows();
    return s;
}

void AccessPointDevice::AppendDeviceScript(QStringList& lines) {
    // Snapshot reads through the panel pointers, which Build sets, so the panels have to be there
    // before it is called.
    EnsureBuilt();
    AppendAPScript(lines, Snapshot());
}

// The set-up function of the Encryption section: it runs the panel's interface handler as if an
// interface had just been chosen.
void AccessPointDevice::EncryptionSetUp() {
    Panel_AP_Encryption->CB_AP_Encryption_InterfaceChange();
}
