#pragma once
// The router's part of a script, read from the router's section panels at the build.

#include "devices/device_script_source.h"

class RouterInterfacesPanel;
class RouterSecurityPanel;

class RouterScriptSource : public DeviceScriptSource {
public:
    RouterScriptSource(RouterInterfacesPanel* interfaces, RouterSecurityPanel* security)
        : interfaces_(interfaces), security_(security) {}

    void AppendDeviceScript(QStringList& lines) override;

private:
    RouterInterfacesPanel* interfaces_;
    RouterSecurityPanel* security_;
};
