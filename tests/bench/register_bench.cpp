// The saved-files register with many rows, each beside its floor measured in the same run:
// loaded from its file into the shown saved-files view, beside reading the same file and
// splitting it into lines; written at close, beside writing the same bytes to a file once (with
// the same fsync). The parse alone is there for reference. Wall time: the writes wait for the
// disk.
#include "app/files_register.h"
#include "app/saved_files_panel.h"
#include "app/saved_files_view.h"
#include "tests/bench/paired_median.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

#include <unistd.h>

namespace {

// A register of that many rows, as the program writes it: path, "|", date text, CR LF.
QByteArray RegisterBytes(int rows) {
    QByteArray bytes;
    for (int k = 1; k <= rows; ++k)
        bytes +=
            "/home/user/configs/router" + QByteArray::number(k) + ".txt|14:05:09 March 7 2007\r\n";
    return bytes;
}

bool WriteRegister(const QString& path, int rows) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(RegisterBytes(rows)) >= 0;
}

QString RegisterPath(const QTemporaryDir& dir) {
    return dir.filePath(QStringLiteral("files_saved.ini"));
}

// The register read from its file into the shown list, then painted.
void BM_RegisterLoad(benchmark::State& state) {
    QTemporaryDir dir;
    if (!WriteRegister(RegisterPath(dir), int(state.range(0))))
        state.SkipWithError("cannot write the register");
    QWidget window;
    window.resize(684, 400);
    SavedFilesPanel panel(&window);
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        panel.LV_FilesSaved->ClearRows();
        QApplication::processEvents();
        state.ResumeTiming();
        panel.LoadFilesRegister(RegisterPath(dir));
        QApplication::processEvents();
    }
    if (panel.SavedFilesCount() != state.range(0))
        state.SkipWithError("the register did not load whole");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor of a load: the file read whole and split into its lines.
qsizetype ReadAndSplit(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().split('\n').size();
}

// The load and its floor in turn, one of each an iteration, so both are measured in the same
// moments of a shared machine; the counters give each one's median and the ratio.
void LoadAgainstFloor(benchmark::State& state, const QByteArray& bytes) {
    QTemporaryDir dir;
    const QString path = RegisterPath(dir);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        state.SkipWithError("cannot write the register");
    file.close();
    QWidget window;
    window.resize(684, 400);
    SavedFilesPanel panel(&window);
    window.show();
    std::vector<double> load, floor;
    for (auto _ : state) {
        state.PauseTiming();
        panel.LV_FilesSaved->ClearRows();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        panel.LoadFilesRegister(path);
        QApplication::processEvents();
        load.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        benchmark::DoNotOptimize(ReadAndSplit(path));
        floor.push_back(double(timer.nsecsElapsed()) / 1e6);
        state.ResumeTiming();
    }
    if (panel.SavedFilesCount() != state.range(0))
        state.SkipWithError("the register did not load whole");
    const double loadMs = Median(load), floorMs = Median(floor);
    state.counters["load_ms"] = loadMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["times_floor"] = floorMs > 0 ? loadMs / floorMs : 0;
}

void BM_RegisterLoadAgainstFloor(benchmark::State& state) {
    LoadAgainstFloor(state, RegisterBytes(int(state.range(0))));
}

// A register of nothing but empty lines, as many as a register may have: each line a row of a
// few bytes, however little it holds.
void BM_EmptyLinesRegisterLoadAgainstFloor(benchmark::State& state) {
    LoadAgainstFloor(state, QByteArray(qsizetype(state.range(0)), '\n'));
}

void BM_RegisterLoadFloor(benchmark::State& state) {
    QTemporaryDir dir;
    if (!WriteRegister(RegisterPath(dir), int(state.range(0))))
        state.SkipWithError("cannot write the register");
    for (auto _ : state) {
        const qsizetype lines = ReadAndSplit(RegisterPath(dir));
        if (lines < 0)
            state.SkipWithError("cannot read the register");
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The register's bytes parsed into rows, without file or list.
void BM_RegisterParse(benchmark::State& state) {
    const QByteArray bytes = RegisterBytes(int(state.range(0)));
    for (auto _ : state) {
        QVector<SavedFileEntry> entries = ParseFilesRegister(bytes);
        benchmark::DoNotOptimize(entries.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The close: the shown list's rows written back over the register.
void BM_RegisterSave(benchmark::State& state) {
    QTemporaryDir dir;
    if (!WriteRegister(RegisterPath(dir), int(state.range(0))))
        state.SkipWithError("cannot write the register");
    QWidget window;
    window.resize(684, 400);
    SavedFilesPanel panel(&window);
    window.show();
    panel.LoadFilesRegister(RegisterPath(dir));
    QApplication::processEvents();
    for (auto _ : state)
        panel.SaveFilesRegister(RegisterPath(dir));
    QFile file(RegisterPath(dir));
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != RegisterBytes(int(state.range(0))))
        state.SkipWithError("the register was not written back as it was");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor of the close: the same bytes written to a file once, flushed and synced.
void BM_RegisterSaveFloor(benchmark::State& state) {
    QTemporaryDir dir;
    const QByteArray bytes = RegisterBytes(int(state.range(0)));
    for (auto _ : state) {
        QFile file(RegisterPath(dir));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
            state.SkipWithError("cannot write the file");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_RegisterLoad)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RegisterLoadAgainstFloor)->Arg(100000)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyLinesRegisterLoadAgainstFloor)
    ->Arg(kFilesRegisterMaxRows)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterLoadFloor)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RegisterParse)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RegisterSave)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RegisterSaveFloor)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
