#pragma once
// The router as the main window sees it: its six sections (Interfaces, Routing Protocols,
// Security, ACLs, Routes, OTH) with their panels, each made when first needed, the refreshes its
// Routing Protocols and ACLs sections run when shown, the start state of its editors and its
// script.

#include "devices/device_description.h"
#include "devices/router/router_script_source.h"

#include <optional>

struct PrefixLength;

class RouterDevice : public DeviceDescription {
public:
    // The panels are made as children of window, in its view area, when first needed.
    RouterDevice(QWidget* window, PrefixLength& prefixLength);

    HostnameControls* Hostname() const override;
    void AppendDeviceScript(QStringList& lines) override;

    // The advertise list, the OSPF interface choice and the router ID, rebuilt from the checked
    // router interfaces.
    void RoutingProtocolsSetUp();
    // The access-group interface choice, refilled while a router interface is checked.
    void AccessListsSetUp();

    RouterInterfacesPanel* Panel_Router_Interfaces = nullptr;
    RouterRoutingProtocolsPanel* Panel_Router_RoutingProtocols = nullptr;
    RouterSecurityPanel* Panel_Router_Security = nullptr;
    RouterACLsPanel* Panel_Router_ACLs = nullptr;
    RouterRoutesPanel* Panel_Routes = nullptr;
    RouterOTHPanel* Panel_OTH = nullptr;

protected:
    // The Interfaces section first; the others when first shown or when the script is built.
    void Build() override;
    void BuildSection(int tab) override;
    void StartState() override;

private:
    QWidget* window_;
    PrefixLength& prefixLength_;
    std::optional<RouterScriptSource> script_;
};
