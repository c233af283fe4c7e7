#pragma once
// The router's part of a script, read from the router's section panels at the build: the first
// half (opening, console lines, interfaces, security) and the second half (routing protocols,
// access lists and groups, routes, the final "exit" and the commands). Each build leaves the
// routing-protocol values it read in the editor's figures.

#include "devices/device_script_source.h"

class RouterACLsPanel;
class RouterInterfacesPanel;
class RouterOTHPanel;
class RouterRoutesPanel;
class RouterRoutingProtocolsPanel;
class RouterSecurityPanel;

struct RouterPanels {
    RouterInterfacesPanel* interfaces = nullptr;
    RouterRoutingProtocolsPanel* routingProtocols = nullptr;
    RouterSecurityPanel* security = nullptr;
    RouterACLsPanel* acls = nullptr;
    RouterRoutesPanel* routes = nullptr;
    RouterOTHPanel* commands = nullptr;
};

class RouterScriptSource : public DeviceScriptSource {
public:
    explicit RouterScriptSource(const RouterPanels& panels) : panels_(panels) {}

    void AppendDeviceScript(QStringList& lines) override;
    const RouterPanels& Panels() const { return panels_; }

private:
    RouterPanels panels_;
};
