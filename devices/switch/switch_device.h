#pragma once
// The switch as the main window sees it: its five sections (Interfaces, Create VLANs, VTP
// Domain, TRUNK, OTH; the sixth tab stays disabled) with their panels, the start state of its
// editors and its script, read from the panels at the build.

#include "devices/device_description.h"
#include "devices/switch/switch_script.h"

class SwitchInterfacesPanel;
class SwitchOTHPanel;
class SwitchTrunkPanel;
class SwitchVLANsPanel;
class SwitchVTPDomainPanel;
struct PrefixLength;

class SwitchDevice : public DeviceDescription {
public:
    // The panels are made as children of window, in its view area, when first needed; the mask
    // combo of the interface editor writes prefixLength.
    SwitchDevice(QWidget* window, PrefixLength& prefixLength);

    void AppendDeviceScript(QStringList& lines) override;

    // The rows and settings the script is built from, as the panels hold them now.
    SwitchScriptSnapshot Snapshot() const;

    SwitchInterfacesPanel* Panel_Switch_Interfaces = nullptr;
    SwitchVLANsPanel* Panel_Switch_VLANs = nullptr;
    SwitchVTPDomainPanel* Panel_Switch_VTPDomain = nullptr;
    SwitchTrunkPanel* Panel_Switch_TRUNK = nullptr;
    SwitchOTHPanel* Panel_Switch_OTH = nullptr;

protected:
    void Build() override;
    void StartState() override;

private:
    QWidget* window_;
    PrefixLength& prefixLength_;
};
