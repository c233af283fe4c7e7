#pragma once
// The access point's part of a script, read from its section panels at the build: the hostname,
// the rows of the six lists and the command list, handed to AppendAPScript.

#include "devices/device_script_source.h"

class APAuthenticationPanel;
class APEncryptionPanel;
class APInterfacesPanel;
class APOTHPanel;
class APSSIDPanel;

struct APPanels {
    APInterfacesPanel* interfaces = nullptr;
    APSSIDPanel* ssid = nullptr;
    APAuthenticationPanel* authentication = nullptr;
    APEncryptionPanel* encryption = nullptr;
    APOTHPanel* commands = nullptr;
};

class APScriptSource : public DeviceScriptSource {
public:
    explicit APScriptSource(const APPanels& panels) : panels_(panels) {}

    void AppendDeviceScript(QStringList& lines) override;
    const APPanels& Panels() const { return panels_; }

private:
    APPanels panels_;
};
