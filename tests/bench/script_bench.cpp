// Building the router's first half for a router with many checked interfaces.
#include "devices/router/router_script_first_half.h"

#include <benchmark/benchmark.h>

static void BM_RouterFirstHalf(benchmark::State& state) {
    RouterFirstHalfInput input;
    input.consoleLines = {"   no ip domain-lookup", "   line con 0", "      exec-timeout 0 0"};
    input.vtyLines = {"   line vty 0 4", "      login", "      password vardo", "   exit"};
    input.enableSecret = "vardo";
    for (int i = 0; i < state.range(0); ++i)
        input.checkedInterfaces.append({QStringLiteral("f0/%1").arg(i),
                                        QStringLiteral("10.0.%1.1").arg(i % 256), "255.255.255.0",
                                        "", "link", "no shut"});
    for (auto _ : state) {
        QStringList lines;
        AppendRouterFirstHalf(lines, input);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_RouterFirstHalf)->Arg(10)->Arg(1000);
