// Start-up, one new process a start: the program's start up to its shown main window and its
// end (startup_probe), beside the floor of a process that shows a bare window of the same size
// (startup_probe bare), and of one that shows a line of text in it (startup_probe text), which
// pays the set-up of the desktop's fonts that any window with text pays. The platform is the one
// the benchmark runs on (offscreen unless QT_QPA_PLATFORM or a display says otherwise).
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

void RunProbe(benchmark::State& state, const QStringList& arguments) {
    const QString probe = QDir(QCoreApplication::applicationDirPath()).filePath("startup_probe");
    for (auto _ : state) {
        QProcess process;
        process.start(probe, arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            state.SkipWithError("the start-up probe failed");
            return;
        }
    }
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

BENCHMARK(BM_StartUpMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUpBareWindowFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUpBareWindowWithTextFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
