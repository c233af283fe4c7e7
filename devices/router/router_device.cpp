#include "devices/router/router_device.h"

#include "devices/checked_list.h"
#include "devices/router/router_acls_panel.h"
#include "devices/router/router_interfaces_panel.h"
#include "devices/router/router_oth_panel.h"
#include "devices/router/router_routes_panel.h"
#include "devices/router/router_routing_protocols_panel.h"
#include "devices/router/router_security_panel.h"
#include "platform/view_panel.h"

namespace {

RouterPanels MakePanels(QWidget* window, PrefixLength& prefixLength) {
    RouterPanels panels;
    panels.interfaces =
        PlaceViewPanel(new RouterInterfacesPanel(prefixLength, window), "Panel_Router_Interfaces");
    panels.routingProtocols =
        PlaceViewPanel(new RouterRoutingProtocolsPanel(window), "Panel_Router_RoutingProtocols");
    panels.security = PlaceViewPanel(new RouterSecurityPanel(window), "Panel_Router_Security");
    panels.acls = PlaceViewPanel(new RouterACLsPanel(window), "Panel_Router_ACLs");
    panels.routes = PlaceViewPanel(new RouterRoutesPanel(window), "Panel_Routes");
    panels.commands = PlaceViewPanel(new RouterOTHPanel(window), "Panel_OTH");
    return panels;
}

} // namespace

RouterDevice::RouterDevice(QWidget* window, PrefixLength& prefixLength)
    : window_(window), prefixLength_(prefixLength) {
    Word = QStringLiteral("router");
    View = {QStringLiteral("Router1"), QStringLiteral("Router"),
            QStringLiteral("&Router             [Ctrl+Alt+R]"), Qt::Key_R,
            QStringLiteral("Configure Router.[Interfaces]")};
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
    script_.emplace(MakePanels(window_, prefixLength_));
    const RouterPanels& panels = script_->Panels();
    Panel_Router_Interfaces = panels.interfaces;
    Panel_Router_RoutingProtocols = panels.routingProtocols;
    Panel_Router_Security = panels.security;
    Panel_Router_ACLs = panels.acls;
    Panel_Routes = panels.routes;
    Panel_OTH = panels.commands;
    const QList<QWidget*> sectionPanels = {Panel_Router_Interfaces,
                                           Panel_Router_RoutingProtocols,
                                           Panel_Router_Security,
                                           Panel_Router_ACLs,
                                           Panel_Routes,
                                           Panel_OTH};
    for (int i = 0; i < sectionPanels.size(); ++i)
        Sections[i].panel = sectionPanels[i];
}

void RouterDevice::StartState() {
    Panel_Router_Interfaces->SerialMode = false;
    Panel_Router_Interfaces->ShowDTEDCE(false);
    Panel_Router_RoutingProtocols->ShowOSPFControls(false);
    Panel_Router_RoutingProtocols->ShowIGRPControls(false);
    Panel_Router_RoutingProtocols->ShowISISControls(false);
    Panel_Router_ACLs->ShowACLExtendedControls(false);
    Panel_Router_ACLs->EnableACLSource(false);
}

HostnameControls* RouterDevice::Hostname() const {
    return Panel_Router_Interfaces->Hostname_Router;
}

void RouterDevice::AppendDeviceScript(QStringList& lines) {
    EnsureBuilt();
    script_->AppendDeviceScript(lines);
}

void RouterDevice::RoutingProtocolsSetUp() {
    Panel_Router_RoutingProtocols->SetAdvertisedInterfaces(
        Panel_Router_Interfaces->CheckedInterfaces());
}

void RouterDevice::AccessListsSetUp() {
    Panel_Router_ACLs->SetInterfaceChoices(
        Panel_Router_Interfaces->LV_Interfaces->RowsWithChecks());
}
