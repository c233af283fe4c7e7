#pragma once
// The router as the main window sees it: its six sections (Interfaces, Routing Protocols,
// Security, ACLs, Routes, OTH) with their panels, each made when first needed, the refreshes its
// Routing Protocols and ACLs sections run when shown, the start state of its editors and its
// script: a snapshot of its panels, written by AppendRouterScript.

#include "devices/device_description.h"
#include "devices/router/router_script.h"

class RouterACLsPanel;
class RouterInterfacesPanel;
class RouterOTHPanel;
class RouterRoutesPanel;
class RouterRoutingProtocolsPanel;
class RouterSecurityPanel;
struct PrefixLength;

class RouterDevice : public DeviceDescription {
public:
    // The panels are made as children of window, in its view area, when first needed.
    RouterDevice(QWidget* window, PrefixLength& prefixLength);

    // Every section's panel made, the script written from their snapshot; the build leaves the
    // routing-protocol values it read in the editor's figures.
    void AppendDeviceScript(QStringList& lines) override;
    // The rows and settings the script is built from, as the panels hold them now (every
    // section's panel made).
    RouterScriptSnapshot Snapshot() const;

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
};
