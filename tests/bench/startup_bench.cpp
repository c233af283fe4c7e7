// Start-up, one new process a start: the program's start up to its shown main window and its
// end (startup_probe), beside the floor of a process that shows a bare window of the same size
// (startup_probe bare), and of one that shows a line of text in it (startup_probe text), which
// pays the set-up of the desktop's fonts that any window with text pays. The platform is the one
// the benchmark runs on (offscreen unless QT_QPA_PLATFORM or a display says otherwise).
#include "tests/bench/paired_median.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

QString ProbePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath("startup_probe");
}

bool StartProbe(const QStringList& arguments) {
    QProcess process;
    process.start(ProbePath(), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void RunProbe(benchmark::State& state, const QStringList& arguments) {
    for (auto _ : state) {
        if (!StartProbe(arguments)) {
            state.SkipWithError("the start-up probe failed");
            return;
        }
    }
}

// The program and the bare window in turn, one start each an iteration, so both are measured
// in the same moments of a shared machine; the counters give each one's median and the ratio.
void BM_StartUpAgainstBareWindow(benchmark::State& state) {
    std::vector<double> program, bare;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const bool programStarted = StartProbe({});
        program.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        const bool bareStarted = StartProbe({QStringLiteral("bare")});
        bare.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!programStarted || !bareStarted) {
            state.SkipWithError("the start-up probe failed");
            return;
        }
    }
    const double programMs = Median(program), bareMs = Median(bare);
    state.counters["program_ms"] = programMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["times_bare"] = bareMs > 0 ? programMs / bareMs : 0;
}

void BM_StartUpMainWindow(benchmark::State& state) {
    RunProbe(state, {});
}

void BM_StartUpBareWindowFloor(benchmark::State& state) {
    RunProbe(state, {QStringLiteral("bare")});
}

void BM_StartUpBareWindowWithTextFloor(benchmark::State& state) {
    RunProbe(state, {QStringLiteral("text")});
}

} // namespace

BENCHMARK(BM_StartUpAgainstBareWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(40);
BENCHMARK(BM_StartUpMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUpBareWindowFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUpBareWindowWithTextFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
