#include "devices/router/router_script.h"

RoutingProtocolEditorState AppendRouterScript(QStringList& lines,
                                              const RouterScriptSnapshot& snapshot,
                                              const RoutingProtocolEditorState& state) {
    // Room for both halves at once: the second half's own room, taken after the first half's
    // lines, would move them all.
    lines.reserve(lines.size() + RouterFirstHalfLinesAtMost(snapshot.first) +
                  RouterSecondHalfLinesAtMost(snapshot.second));
    AppendRouterFirstHalf(lines, snapshot.first);
    return AppendRouterScriptSecondHalf(lines, snapshot.second, state);
}
