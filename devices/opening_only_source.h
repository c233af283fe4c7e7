#pragma once
// A device whose sections are not built yet: its script is the opening with its hostname.

#include "devices/device_script_source.h"

class HostnameControls;

class OpeningOnlySource : public DeviceScriptSource {
public:
    explicit OpeningOnlySource(HostnameControls* hostname) : hostname_(hostname) {}
    void AppendDeviceScript(QStringList& lines) override;

private:
    HostnameControls* hostname_;
};
