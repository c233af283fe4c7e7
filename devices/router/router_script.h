#pragma once
// The router's part of a script as a pure function of a snapshot of its sections: the first half
// (opening, console lines, interfaces, security) and the second half (routing protocols, access
// lists and groups, routes, the final "exit" and the commands). RouterDevice takes the snapshot
// from its panels at the build.

#include "devices/router/router_script_first_half.h"
#include "devices/router/router_script_second_half.h"

struct RouterScriptSnapshot {
    RouterFirstHalfInput first;
    RouterScriptSecondHalfSnapshot second;
};

// Appends both halves to lines. Returns state with the values the rows leave behind in the
// routing-protocol editor (see AppendRouterScriptSecondHalf).
RoutingProtocolEditorState AppendRouterScript(QStringList& lines,
                                              const RouterScriptSnapshot& snapshot,
                                              const RoutingProtocolEditorState& state);
