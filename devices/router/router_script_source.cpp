/*
 * Copies what the router's panels hold into two plain structs and passes each to the function that
 * writes its half of the script. Both halves append to the same list, so the first must be
 * finished before the second starts.
 */
#include "devices/router/router_script_source.h"

#include "devices/router/router_acls_panel.h"
#include "devices/router/router_interfaces_panel.h"
#include "devices/router/router_oth_panel.h"
#include "devices/router/router_routes_panel.h"
#include "devices/router/router_routing_protocols_panel.h"
#include "devices/router/router_script_first_half.h"
#include "devices/router/router_script_second_half.h"
#include "devices/router/router_security_panel.h"

// Needs all six panel pointers set, since they are used without a null test.
void RouterScriptSource::AppendDeviceScript(QStringList& lines) {
    RouterFirstHalfInput first;
    first.hostname = panels_.interfaces->Hostname();
    first.consoleLines = panels_.security->ConsoleLines();
    first.checkedInterfaces = panels_.interfaces->CheckedInterfaces();
    first.enableSecret = panels_.security->EnableSecret();
    first.servicePasswordEncryption = panels_.security->ServicePasswordEncryption;
    first.vtyLines = panels_.security->VTYLines();
    AppendRouterFirstHalf(lines, first);

    RouterRoutingProtocolsPanel* protocols = panels_.routingProtocols;
    RouterScriptSecondHalfSnapshot second;
    second.routingProtocols = protocols->RoutingProtocolRows();
    second.advertise = protocols->AdvertiseRows();
    second.aclEntries = panels_.acls->ACLEntryRows();
    second.accessGroups = panels_.acls->AccessGroupRows();
    second.routes = panels_.routes->RouteRows();
    second.commands = panels_.commands->CommandRows();
    second.NoAutoSummary = protocols->NoAutoSummary;
    second.ISISLevel2Only = protocols->ISISLevel2Only;
    // Figures is both the starting state and the target: values that no checked row replaces, and
    // the marks of protocols already added, come back unchanged.
    protocols->Figures = AppendRouterScriptSecondHalf(lines, second, protocols->Figures);
}
