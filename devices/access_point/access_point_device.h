#pragma once
// The access point as the main window sees it: its six sections (Interfaces, SSID,
// Authentication, the disabled ACLs, Encryption, OTH) with their panels, and its script.

#include "devices/device_description.h"

class APOTHPanel;

class AccessPointDevice : public DeviceDescription {
public:
    // The panels are made as children of window, in its view area.
    explicit AccessPointDevice(QWidget* window);

    HostnameControls* Hostname() const override { return AP_Hostname; }
    void AppendDeviceScript(QStringList& lines) override;

    // The encryption VLAN choices follow the radio choice.
    void EncryptionSetUp();
    void LE_Hostname_APChange();

    QWidget* Panel_AP_Interfaces;
    HostnameControls* AP_Hostname;
    QWidget* Panel_AP_SSID;
    QWidget* Panel_AP_Authentication;
    QWidget* Panel_AP_ACLs;
    QWidget* Panel_AP_Encryption;
    APOTHPanel* Panel_AP_OTH;
};
