// Building a device's script from 10,000 checked rows in every list, beside the floor of
// copying the same number of plain lines into a list.
#include "devices/router/router_script_first_half.h"
#include "devices/router/router_script_second_half.h"
#include "devices/script_builder.h"
#include "devices/device_script_source.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;

template <class R> QVector<Checked<R>> CheckedRows(const QStringList& cells) {
    QVector<Checked<R>> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rows.append({R::fromCells(cells), true});
    return rows;
}

class RouterRows : public DeviceScriptSource {
public:
    RouterRows() {
        first.hostname = QStringLiteral("R1");
        first.consoleLines = {"   no ip domain-lookup", "   line con 0"};
        first.vtyLines = {"   line vty 0 4", "      login"};
        first.enableSecret = "vardo";
        for (const auto& row : CheckedRows<RouterInterfaceRow>(
                 {"f0/0", "10.0.0.1", "255.255.255.0", "", "link", "no shut"}))
            first.checkedInterfaces << row.row;
        second.routingProtocols =
            CheckedRows<RoutingProtocolRow>({"OSPF", "1", "10.0.0.1", "10.0.0.0", "0", ""});
        second.advertise = CheckedRows<RPInterfaceRow>({"f0/0", "10.0.0.0", "10.0.0.1", "255.0.0.0"});
        second.aclEntries =
            CheckedRows<ACLEntryRow>({"SACL", "1", "permit", "", "any", "", ""});
        second.accessGroups = CheckedRows<AccessGroupRow>({"f0/0", "1", "in"});
        second.routes = CheckedRows<RouteRow>({"Static", "10.1.0.0", "255.255.0.0", "10.0.0.2"});
        second.commands = CheckedRows<OTHCommandRow>({"show running-config"});
    }
    void AppendDeviceScript(QStringList& lines) override {
        AppendRouterFirstHalf(lines, first);
        AppendRouterScriptSecondHalf(lines, second, {});
    }

    RouterFirstHalfInput first;
    RouterScriptSecondHalfSnapshot second;
};

void BM_RouterScript10000RowsPerList(benchmark::State& state) {
    RouterRows router;
    qsizetype lines = 0;
    for (auto _ : state) {
        const QStringList script = BuildScript(&router);
        lines = script.size();
        benchmark::DoNotOptimize(script.constData());
    }
    state.counters["lines"] = double(lines);
}

// The floor: as many lines of the same length copied into a new list.
void BM_ScriptLinesFloor(benchmark::State& state) {
    const QStringList source(70000, QStringLiteral("   ip address 10.0.0.1 255.255.255.0"));
    for (auto _ : state) {
        QStringList lines;
        for (const QString& line : source)
            lines << line;
        benchmark::DoNotOptimize(lines.constData());
    }
}

} // namespace

BENCHMARK(BM_RouterScript10000RowsPerList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptLinesFloor)->Unit(benchmark::kMillisecond);
