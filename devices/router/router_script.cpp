#include "devices/router/router_script.h"

RoutingProtocolEditorState AppendRouterScript(QStringList& lines,
                                              const RouterScriptSnapshot& snapshot,
                                              const RoutingProtocolEditorState& state) {
    AppendRouterFirstHalf(lines, snapshot.first);
    return AppendRouterScriptSecondHalf(lines, snapshot.second, state);
}
