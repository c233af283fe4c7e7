#pragma once
// The second half of the router script: the routing-protocol blocks, the access-list entries,
// the access groups, the routes, the router's final "exit" and its commands. It follows the
// separator line that ends the security part and precedes the script trailer. The builder reads
// the lists as they stand at the build; only checked rows are written, in list order.

#include "devices/checked_row.h"
#include "devices/oth_command_row.h"
#include "devices/router/access_group_row.h"
#include "devices/router/acl_entry_row.h"
#include "devices/router/route_row.h"
#include "devices/router/routing_protocol_row.h"
#include "devices/router/routing_protocols.h"
#include "devices/router/rp_interface_row.h"

#include <QStringList>
#include <QVector>

struct RouterScriptSecondHalfSnapshot {
    QVector<Checked<RoutingProtocolRow>> routingProtocols; // LV_RPs
    QVector<Checked<RPInterfaceRow>> advertise;            // LV_RP_Interfaces (IS-IS blocks)
    QVector<Checked<ACLEntryRow>> aclEntries;              // LV_ACLEntries
    QVector<Checked<AccessGroupRow>> accessGroups;         // LV_AccessGroup
    QVector<Checked<RouteRow>> routes;                     // LV_Routes
    QVector<Checked<OTHCommandRow>> commands;              // LV_OTH_Commands
    bool NoAutoSummary = false;  // "no auto-summary", for every OSPF and EIGRP block
    bool ISISLevel2Only = false; // "is-type level-2-only", for every IS-IS block
};

// At least as many lines as the second half of snapshot has.
qsizetype RouterSecondHalfLinesAtMost(const RouterScriptSecondHalfSnapshot& snapshot);

// Appends the second half to lines. Returns state with the values the rows leave behind in
// the routing-protocol editor: RPNumber of the last checked OSPF, IGRP or EIGRP header,
// RouterID of the last checked OSPF header, OSPFArea of the last checked continuation row;
// each keeps its value when no such row is checked.
RoutingProtocolEditorState
AppendRouterScriptSecondHalf(QStringList& lines, const RouterScriptSecondHalfSnapshot& snapshot,
                             const RoutingProtocolEditorState& state);
