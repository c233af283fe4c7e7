// Building each device's script through the builder frame: from 10,000 checked rows in every
// list (the time grows with the rows, nothing more), and a script of 10,000 rows in all, spread
// over the device's lists. Beside them, the floor: as many new lines made by joining texts into
// a list, with nothing else done.
#include "devices/access_point/ap_script.h"
#include "devices/device_script_source.h"
#include "devices/router/router_script_first_half.h"
#include "devices/router/router_script_second_half.h"
#include "devices/script_builder.h"
#include "devices/switch/switch_script.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Fills each device's lists with copies of one fixed row, wraps the device's append function in a
// Script and times BuildScript over it. The rows are made before the timed loop and each Script
// keeps its own copy of them, so the loop measures the building alone. The Arg values at the end
// are rows per list: six router lists of 1667, seven access point lists of 1429 and five switch
// lists of 2000 come to 10,002, 10,003 and 10,000 rows. For the floor, Arg is a number of lines
// instead.
template <class R> QVector<Checked<R>> CheckedRows(int count, const QStringList& cells) {
    QVector<Checked<R>> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({R::fromCells(cells), true});
    return rows;
}

// Adapts a stored function to the source interface, so that one class serves all three devices and
// Build needs no knowledge of their snapshots.
class Script : public DeviceScriptSource {
public:
    explicit Script(std::function<void(QStringList&)> append) : append_(std::move(append)) {}
    void AppendDeviceScript(QStringList& lines) override { append_(lines); }

private:
    std::function<void(QStringList&)> append_;
};

Script RouterScript(int perList) {
    RouterFirstHalfInput first;
    first.hostname = QStringLiteral("R1");
    // The console and vty texts stay at two lines each whatever perList is, so they weigh the same
    // in a large script and in a small one.
    first.consoleLines = {"   no ip domain-lookup", "   line con 0"};
    first.vtyLines = {"   line vty 0 4", "      login"};
    first.enableSecret = "vardo";
    // The first half takes plain rows, so the checked mark is dropped and row.row alone is kept.
    // These interfaces are the router's sixth list, beside the five of the second half.
    for (const auto& row : CheckedRows<RouterInterfaceRow>(
             perList, {"f0/0", "10.0.0.1", "255.255.255.0", "", "link", "no shut"}))
        first.checkedInterfaces << row.row;
    RouterScriptSecondHalfSnapshot second;
    second.routingProtocols =
        CheckedRows<RoutingProtocolRow>(perList, {"OSPF", "1", "10.0.0.1", "10.0.0.0", "0", ""});
    second.aclEntries =
        CheckedRows<ACLEntryRow>(perList, {"SACL", "1", "permit", "", "any", "", ""});
    second.accessGroups = CheckedRows<AccessGroupRow>(perList, {"f0/0", "1", "in"});
    second.routes =
        CheckedRows<RouteRow>(perList, {"Static", "10.1.0.0", "255.255.0.0", "10.0.0.2"});
    second.commands = CheckedRows<OTHCommandRow>(perList, {"show running-config"});
    // Both inputs are captured by value because they end with this function, while the closure
    // runs later, inside Build. The first half must be appended before the second to keep the
    // script's order.
    return Script([first, second](QStringList& lines) {
        AppendRouterFirstHalf(lines, first);
        AppendRouterScriptSecondHalf(lines, second, {});
    });
}

Script AccessPointScript(int perList) {
    APScriptSnapshot snapshot;
    snapshot.hostname = QStringLiteral("AP1");
    snapshot.interfaces =
        CheckedRows<APInterfaceRow>(perList, {"0", "receive", "diversity", "1", "number", "1"});
    snapshot.ssids = CheckedRows<SSIDRow>(perList, {"0", "lab", "guest"});
    snapshot.ssidVLANs = CheckedRows<SSIDVLANRow>(perList, {"0", "lab", "10"});
    snapshot.authentications =
        CheckedRows<APAuthenticationRow>(perList, {"0", "lab", "open", "", ""});
    snapshot.broadcastKeys = CheckedRows<BroadcastKeyRow>(perList, {"0", "10", "300"});
    snapshot.encryptionKeys =
        CheckedRows<EncryptionKeyRow>(perList, {"0", "10", "1", "40bit", "d4c7e2f90b", ""});
    snapshot.commands = CheckedRows<OTHCommandRow>(perList, {"show running-config"});
    // The snapshot is a local, so the closure needs its own copy; a captured reference would
    // dangle once the Script is returned.
    return Script([snapshot](QStringList& lines) { AppendAPScript(lines, snapshot); });
}

Script SwitchScript(int perList) {
    SwitchScriptSnapshot snapshot;
    snapshot.hostname = QStringLiteral("S1");
    snapshot.interfaces = CheckedRows<SwitchInterfaceRow>(
        perList, {"f0/1", "10.0.0.1", "255.255.255.0", "uplink", "no shut"});
    snapshot.vlans = CheckedRows<VLANRow>(perList, {"10", "lab"});
    snapshot.ports = CheckedRows<Port2VLANRow>(perList, {"f0/2", "10"});
    snapshot.trunks = CheckedRows<TrunkRow>(perList, {"f0/3", "Dot1Q"});
    // The VTP values are single texts and do not grow with perList, which is why they are not
    // counted among the five lists.
    snapshot.vtpDomain = QStringLiteral("lab");
    snapshot.vtpPassword = QStringLiteral("secret");
    snapshot.vtpType = QStringLiteral("Server");
    snapshot.commands = CheckedRows<OTHCommandRow>(perList, {"show running-config"});
    return Script([snapshot](QStringList& lines) { AppendSwitchScript(lines, snapshot); });
}

// Takes the Script by value, so the pointer given to BuildScript stays valid for the whole loop.
void Build(benchmark::State& state, Script script) {
    qsizetype lines = 0;
    for (auto _ : state) {
        // The built list is also destroyed within the iteration, so the time covers freeing its
        // lines as well as making them.
        const QStringList built = BuildScript(&script);
        lines = built.size();
        benchmark::DoNotOptimize(built.constData());
    }
    // Set after the loop, from the last build, so that reporting costs no measured time.
    state.counters["lines"] = double(lines);
}

// The lists of each device: the router 6, the access point 7, the switch 5 (and its VTP).
void BM_RouterScript(benchmark::State& state) {
    Build(state, RouterScript(int(state.range(0))));
}
void BM_AccessPointScript(benchmark::State& state) {
    Build(state, AccessPointScript(int(state.range(0))));
}
void BM_SwitchScript(benchmark::State& state) {
    Build(state, SwitchScript(int(state.range(0))));
}

// The floor: as many new lines, each joined from an indent and two texts.
void BM_ScriptLinesFloor(benchmark::State& state) {
    // The three texts are made once, outside the loop, which leaves joining and appending as the
    // measured work.
    const QString indent = QStringLiteral("   ip address ");
    const QString ip = QStringLiteral("10.0.0.1");
    const QString mask = QStringLiteral("255.255.255.0");
    for (auto _ : state) {
        // A new list without reserve, so the floor pays for the list's growth too.
        QStringList lines;
        for (qsizetype i = 0; i < state.range(0); ++i)
            lines << indent + ip + QLatin1Char(' ') + mask;
        benchmark::DoNotOptimize(lines.constData());
    }
}

} // namespace

// 10,000 rows in every list, and 10,000 rows in all.
BENCHMARK(BM_RouterScript)->Arg(10000)->Arg(1667)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccessPointScript)->Arg(10000)->Arg(1429)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchScript)->Arg(10000)->Arg(2000)->Unit(benchmark::kMillisecond);
// To be read against the "lines" counter of the device benchmarks, not against their Arg.
BENCHMARK(BM_ScriptLinesFloor)->Arg(200000)->Arg(35000)->Unit(benchmark::kMillisecond);
