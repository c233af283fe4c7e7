/*
 * Describes the router's six sections, creates their panels and gathers their contents for the
 * script. Build makes the Interfaces panel and BuildSection the other five, each stored both in a
 * typed pointer and in its section entry. The checked interfaces are the shared input: the set-up
 * steps of Routing Protocols and ACLs pass them on to those panels, and Snapshot reads them for
 * the script.
 */
#include "devices/router/router_device.h"

#include "devices/checked_list.h"
#include "devices/router/router_acls_panel.h"
#include "devices/router/router_interfaces_panel.h"
#include "devices/router/router_oth_panel.h"
#include "devices/router/router_routes_panel.h"
#include "devices/router/router_routing_protocols_panel.h"
#include "devices/router/router_security_panel.h"
#include "platform/view_panel.h"

RouterDevice::RouterDevice(QWidget* window, PrefixLength& prefixLength)
    : window_(window), prefixLength_(prefixLength) {
    Word = QStringLiteral("router");
    View = {QStringLiteral("Router1"), QStringLiteral("Router"),
            QStringLiteral("&Router             [Ctrl+Alt+R]"), Qt::Key_R,
            QStringLiteral("Configure Router.[Interfaces]")};
    // The position in this list is the tab number that Build and BuildSection use, so moving an
    // entry means renumbering both. Panel slots start null and are filled on building. Each set-up
    // lambda uses its section's panel and the Interfaces panel, so both must exist before it runs.
    Sections = {
        {QStringLiteral("Interfaces"),
         QStringLiteral("Configure Interfaces"),
         QStringLiteral("Configure Router.[Interfaces]"),
         nullptr,
         {}},
        {QStringLiteral("Routing Protocols"), QStringLiteral("Configure Routing Protocols"),
         QStringLiteral("Configure Router.[Routing Protocols]"), nullptr,
         [this] { RoutingProtocolsSetUp(); }},
        {QStringLiteral("Security"),
         QStringLiteral("Configure Router Security"),
         QStringLiteral("Configure Router.[Security]"),
         nullptr,
         {}},
        {QStringLiteral("ACLs"), QStringLiteral("Set up Access Control Lists (ACLs)"),
         QStringLiteral("Configure Router.[ACLs]"), nullptr, [this] { AccessListsSetUp(); }},
        {QStringLiteral("Routes"),
         QStringLiteral("Set up Default, Dynamic or Static Routes"),
         QStringLiteral("Configure Router.[Routes]"),
         nullptr,
         {}},
        {QStringLiteral("OTH"),
         QStringLiteral("Other Commands"),
         QStringLiteral("Configure Router.[OTHer Commands]"),
         nullptr,
         {}},
    };
}

void RouterDevice::Build() {
    Panel_Router_Interfaces = PlaceViewPanel(new RouterInterfacesPanel(prefixLength_, window_),
                                             "Panel_Router_Interfaces");
    Sections[0].panel = Panel_Router_Interfaces;
}

void RouterDevice::BuildSection(int tab) {
    switch (tab) {
    case 1:
        Panel_Router_RoutingProtocols = PlaceViewPanel(new RouterRoutingProtocolsPanel(window_),
                                                       "Panel_Router_RoutingProtocols");
        Panel_Router_RoutingProtocols->ShowOSPFControls(false);
        Panel_Router_RoutingProtocols->ShowIGRPControls(false);
        Panel_Router_RoutingProtocols->ShowISISControls(false);
        Sections[1].panel = Panel_Router_RoutingProtocols;
        break;
    case 2:
        Panel_Router_Security =
            PlaceViewPanel(new RouterSecurityPanel(window_), "Panel_Router_Security");
        Sections[2].panel = Panel_Router_Security;
        break;
    case 3:
        Panel_Router_ACLs = PlaceViewPanel(new RouterACLsPanel(window_), "Panel_Router_ACLs");
        // The panel's constructor does not apply the control states, so they are set here. Hiding
        // the extended group also disables the destination edits, which is why only the source
        // needs a call of its own.
        Panel_Router_ACLs->ShowACLExtendedControls(false);
        Panel_Router_ACLs->EnableACLSource(false);
        Sections[3].panel = Panel_Router_ACLs;
        break;
    case 4:
        Panel_Routes = PlaceViewPanel(new RouterRoutesPanel(window_), "Panel_Routes");
        Sections[4].panel = Panel_Routes;
        break;
    case 5:
        Panel_OTH = PlaceViewPanel(new RouterOTHPanel(window_), "Panel_OTH");
        Sections[5].panel = Panel_OTH;
        break;
    default:
        break;
    }
    // A panel made later is hidden and disabled until its section is shown.
    if (QWidget* panel = Sections.value(tab).panel) {
        panel->hide();
        panel->setEnabled(false);
    }
}

void RouterDevice::StartState() {
    // Flag and box are set together because SetSerialMode returns early when the flag already
    // matches. If the two disagreed, its next call could leave the box wrongly shown or hidden.
    Panel_Router_Interfaces->SerialMode = false;
    Panel_Router_Interfaces->ShowDTEDCE(false);
}

RouterScriptSnapshot RouterDevice::Snapshot() const {
    // Panel pointers are used without a null check, so calling this before all six panels exist
    // would dereference null.
    RouterScriptSnapshot s;
    s.first.hostname = Panel_Router_Interfaces->Hostname();
    s.first.consoleLines = Panel_Router_Security->ConsoleLines();
    s.first.checkedInterfaces = Panel_Router_Interfaces->CheckedInterfaces();
    s.first.enableSecret = Panel_Router_Security->EnableSecret();
    s.first.servicePasswordEncryption = Panel_Router_Security->ServicePasswordEncryption;
    s.first.vtyLines = Panel_Router_Security->VTYLines();
    RouterRoutingProtocolsPanel* protocols = Panel_Router_RoutingProtocols;
    s.second.routingProtocols = protocols->RoutingProtocolRows();
    s.second.advertise = protocols->AdvertiseRows();
    s.second.aclEntries = Panel_Router_ACLs->ACLEntryRows();
    s.second.accessGroups = Panel_Router_ACLs->AccessGroupRows();
    s.second.routes = Panel_Routes->RouteRows();
    s.second.commands = Panel_OTH->CommandRows();
    s.second.NoAutoSummary = protocols->NoAutoSummary;
    s.second.ISISLevel2Only = protocols->ISISLevel2Only;
    return s;
}

void RouterDevice::AppendDeviceScript(QStringList& lines) {
    // Must come before the lines below: sections the user has not opened may have no panel yet,
    // and both Figures and Snapshot need them.
    EnsureEverySection();
    RoutingProtocolEditorState& figures = Panel_Router_RoutingProtocols->Figures;
    // The figures go in as the starting values and the result is written back through the
    // reference, so the next script build starts from what this one left in the panel.
    figures = AppendRouterScript(lines, Snapshot(), figures);
}

void RouterDevice::RoutingProtocolsSetUp() {
    Panel_Router_RoutingProtocols->SetAdvertisedInterfaces(
        Panel_Router_Interfaces->CheckedInterfaces());
}

void RouterDevice::AccessListsSetUp() {
    // Passes every row with its check state, unlike RoutingProtocolsSetUp, which passes the
    // checked ones only; the ACLs panel does its own filtering and counting.
    Panel_Router_ACLs->SetInterfaceChoices(
        Panel_Router_Interfaces->LV_Interfaces->RowsWithChecks());
}
