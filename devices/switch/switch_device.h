#pragma once
// The switch as the main window sees it: its five sections (Interfaces, Create VLANs, VTP
// Domain, TRUNK, OTH; the sixth tab stays disabled) with their panels, and its script.

#include "devices/device_description.h"

class SwitchOTHPanel;

class SwitchDevice : public DeviceDescription {
public:
    // The panels are made as children of window, in its view area.
    explicit SwitchDevice(QWidget* window);

    HostnameControls* Hostname() const override { return Switch_Hostname; }
    void AppendDeviceScript(QStringList& lines) override;

    void LE_Hostname_SwitchChange();

    QWidget* Panel_Switch_Interfaces;
    HostnameControls* Switch_Hostname;
    QWidget* Panel_Switch_VLANs;
    QWidget* Panel_Switch_VTPDomain;
    QWidget* Panel_Switch_TRUNK;
    SwitchOTHPanel* Panel_Switch_OTH;
};
