#pragma once
// The access point as the main window sees it: its six sections (Interfaces, SSID,
// Authentication, the disabled ACLs, Encryption, OTH) with their panels, the refresh its
// Encryption section runs when shown, the start state of its editors and its script: a snapshot
// of its panels, written by AppendAPScript.

#include "devices/access_point/ap_script.h"
#include "devices/device_description.h"

class APAuthenticationPanel;
class APEncryptionPanel;
class APInterfacesPanel;
class APOTHPanel;
class APSSIDPanel;

class AccessPointDevice : public DeviceDescription {
public:
    // The panels are made as children of window, in its view area, when first needed.
    explicit AccessPointDevice(QWidget* window);

    void AppendDeviceScript(QStringList& lines) override;
    // The rows and settings the script is built from, as the panels hold them now.
    APScriptSnapshot Snapshot() const;

    // The encryption VLAN choices follow the radio choice.
    void EncryptionSetUp();

    APInterfacesPanel* Panel_AP_Interfaces = nullptr;
    APSSIDPanel* Panel_AP_SSID = nullptr;
    APAuthenticationPanel* Panel_AP_Authentication = nullptr;
    QWidget* Panel_AP_ACLs = nullptr;
    APEncryptionPanel* Panel_AP_Encryption = nullptr;
    APOTHPanel* Panel_AP_OTH = nullptr;

protected:
    void Build() override;
    void StartState() override;

private:
    QWidget* window_;
};
