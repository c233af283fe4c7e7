/*
 * Copies the state of the section panels into one snapshot at the time of the call and hands it to
 * AppendAPScript, which therefore works on plain rows and needs no widget.
 */
#include "devices/access_point/ap_script_source.h"

#include "devices/access_point/ap_authentication_panel.h"
#include "devices/access_point/ap_encryption_panel.h"
#include "devices/access_point/ap_interfaces_panel.h"
#include "devices/access_point/ap_oth_panel.h"
#include "devices/access_point/ap_script.h"
#include "devices/access_point/ap_ssid_panel.h"

// All five pointers in panels_ must be set by now, as APPanels starts them at null and each is
// dereferenced here.
void APScriptSource::AppendDeviceScript(QStringList& lines) {
    APScriptSnapshot snapshot;
    snapshot.hostname = panels_.interfaces->Hostname();
    snapshot.interfaces = panels_.interfaces->InterfaceRows();
    snapshot.ssids = panels_.ssid->SSIDRows();
    snapshot.ssidVLANs = panels_.ssid->SSIDVLANRows();
    snapshot.authentications = panels_.authentication->AuthenticationRows();
    snapshot.broadcastKeys = panels_.encryption->BroadcastKeyRows();
    snapshot.encryptionKeys = panels_.encryption->EncryptionKeyRows();
    snapshot.commands = panels_.commands->CommandRows();
    AppendAPScript(lines, snapshot);
}
