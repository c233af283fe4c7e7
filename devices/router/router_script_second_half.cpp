/*
 * Writes the router's configuration from its routing protocols onward, walking each list of the
 * snapshot once and skipping unchecked rows. The protocol rows are a flat list, so AppendHeader
 * opens a block and AppendRoutingProtocols looks at the following row to tell where it ends. One
 * working copy of the editor state goes by reference through the protocol helpers and is then
 * returned, so the caller decides whether to keep it. The order of the appends is the order of the
 * script.
 */
#include "devices/router/router_script_second_half.h"

#include "devices/script_lines.h"

using namespace ScriptShape;

namespace {

// The interfaces come from the advertise list, not from the protocol rows, so their check marks at
// the build decide which ones are written.
void AppendISISInterfaces(QStringList& lines, const QVector<Checked<RPInterfaceRow>>& advertise) {
    for (const auto& row : advertise) {
        if (!row.checked)
            continue;
        lines << QString() << Level2(QStringLiteral("interface ") + row.row.interfaceName)
              << Level3(QStringLiteral("ip router isis")) << Level2(QStringLiteral("exit"));
    }
    // Written even when no interface is checked, to part the block's opening from the network line
    // that follows.
    lines << QString();
}

// A header row opens its block; it writes nothing for a word that names no protocol.
void AppendHeader(QStringList& lines, const RoutingProtocolRow& row,
                  const RouterScriptSecondHalfSnapshot& snapshot,
                  RoutingProtocolEditorState& state) {
    const QString& type = row.type;
    const QString noAutoSummary = Level2(QStringLiteral("no auto-summary"));
    if (type == QLatin1String("RIP v1")) {
        lines << Comment(type) << Level1(QStringLiteral("router rip"));
    } else if (type == QLatin1String("RIP v2")) {
        // RIP v2 gets "no auto-summary" whatever the snapshot says; the option is tested for OSPF
        // and EIGRP.
        lines << Comment(type) << Level1(QStringLiteral("router rip"))
              << Level2(QStringLiteral("ver 2")) << noAutoSummary;
    } else if (type == QLatin1String("OSPF")) {
        lines << Comment(type) << Level1(QStringLiteral("router ospf ") + row.number)
              << Level2(QStringLiteral("router-id ") + row.routerID);
        if (snapshot.NoAutoSummary)
            lines << noAutoSummary;
        // Kept for the caller: with two checked OSPF headers numbered 1 and 2, the state leaves
        // with 2. The RIP and ISIS branches don't touch it.
        state.RPNumber = row.number;
        state.RouterID = row.routerID;
    } else if (type == QLatin1String("IGRP")) {
        lines << Comment(type) << Level1(QStringLiteral("router igrp ") + row.number);
        state.RPNumber = row.number;
    } else if (type == QLatin1String("EIGRP")) {
        lines << Comment(type) << Level1(QStringLiteral("router eigrp ") + row.number);
        if (snapshot.NoAutoSummary)
            lines << noAutoSummary;
        state.RPNumber = row.number;
    } else if (type == QLatin1String("ISIS")) {
        lines << Comment(type) << Level1(QStringLiteral("router isis "))
              << Level2(snapshot.ISISLevel2Only ? QStringLiteral("is-type level-2-only")
                                                : QStringLiteral("is-type level-1"));
        AppendISISInterfaces(lines, snapshot.advertise);
    }
}

// A continuation row writes its network or metric line; the last row of a block, checked or
// not, is what closes it, since headers write no "exit".
void AppendContinuation(QStringList& lines, const RoutingProtocolRow& row, bool closesBlock,
                        RoutingProtocolEditorState& state) {
    if (!row.area.isEmpty())
        lines << Level2(QStringLiteral("net ") + row.network + QStringLiteral(" area ") + row.area);
    else if (!row.network.isEmpty())
        lines << Level2(QStringLiteral("net ") + row.network);
    if (!row.metric.isEmpty())
        lines << Level2(row.metric);
    if (closesBlock)
        lines << Level1(QStringLiteral("exit")) << QString();
    // Copied even when empty, so a metric row or a row of a protocol without areas clears the area
    // left by an earlier OSPF row.
    state.OSPFArea = row.area;
}

void AppendRoutingProtocols(QStringList& lines, const RouterScriptSecondHalfSnapshot& snapshot,
                            RoutingProtocolEditorState& state) {
    const auto& rows = snapshot.routingProtocols;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).checked)
            continue;
        const RoutingProtocolRow& row = rows.at(i).row;
        if (row.isHeader()) {
            AppendHeader(lines, row, snapshot, state);
        } else {
            // The size test comes first so that at(i + 1) is not read past the end. In the rows
            // OSPF, network, network, EIGRP, the row at index 2 closes its block because a header
            // stands at index 3.
            const bool closesBlock = i + 1 == rows.size() || rows.at(i + 1).row.isHeader();
            AppendContinuation(lines, row, closesBlock, state);
        }
    }
    lines << Separator();
}

} // namespace

// The factors follow the longest output of a row: an OSPF header gives a comment, the router line,
// the router ID and "no auto-summary"; a continuation row gives a network, a metric, "exit" and a
// blank line. Unchecked rows are counted too, so the figure can come out high.
qsizetype RouterSecondHalfLinesAtMost(const RouterScriptSecondHalfSnapshot& snapshot) {
    return 8 + 4 * snapshot.routingProtocols.size() + 4 * snapshot.advertise.size() +
           snapshot.aclEntries.size() + 4 * snapshot.accessGroups.size() +
           3 * snapshot.routes.size() + 2 * snapshot.commands.size();
}

RoutingProtocolEditorState
AppendRouterScriptSecondHalf(QStringList& lines, const RouterScriptSecondHalfSnapshot& snapshot,
                             const RoutingProtocolEditorState& state) {
    // Room for every line at once, so long lists are never moved while the script grows.
    lines.reserve(lines.size() + RouterSecondHalfLinesAtMost(snapshot));
    RoutingProtocolEditorState left = state;
    AppendRoutingProtocols(lines, snapshot, left);

    for (const auto& entry : snapshot.aclEntries) {
        // The cells are joined by single blanks and not tested, so an empty portApp leaves two
        // blanks between source and dest.
        if (entry.checked)
            lines << Level1(QStringLiteral("access-list ") + entry.row.number + QLatin1Char(' ') +
                            entry.row.access + QLatin1Char(' ') + entry.row.protocol +
                            QLatin1Char(' ') + entry.row.source + QLatin1Char(' ') +
                            entry.row.portApp + QLatin1Char(' ') + entry.row.dest);
    }
    for (const auto& group : snapshot.accessGroups) {
        if (!group.checked)
            continue;
        // Each group opens and closes its own interface block, so two groups on one interface give
        // two blocks, and the line after a group starts outside it.
        lines << Separator() << Level1(QStringLiteral("interface ") + group.row.interfaceName)
              << Level2(QStringLiteral("ip access-group ") + group.row.number + QLatin1Char(' ') +
                        group.row.direction)
              << Level1(QStringLiteral("exit"));
    }
    for (const auto& route : snapshot.routes) {
        if (!route.checked)
            continue;
        lines << Separator() << Comment(route.row.type + QStringLiteral(" Route"))
              << Level1(QStringLiteral("ip route ") + route.row.network + QLatin1Char(' ') +
                        route.row.mask + QLatin1Char(' ') + route.row.gateway);
    }
    // Written without a level helper, unlike the "exit" lines of blocks: this one ends the
    // configuration, and the commands have to come after it.
    lines << Separator() << QStringLiteral("exit") << Separator();

    AppendCheckedCommands(lines, snapshot.commands);
    return left;
}
