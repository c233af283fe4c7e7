// Loading the saved-files register: parsing a register of 10,000 lines.
#include "app/files_register.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray RegisterBytes(int lines) {
    QByteArray bytes;
    for (int k = 1; k <= lines; ++k)
        bytes += "C:\\Users\\admin\\configs\\router" + QByteArray::number(k) +
                 ".txt|14:05:09 March 7 2007\r\n";
    return bytes;
}

void BM_ParseFilesRegister(benchmark::State& state) {
    const QByteArray bytes = RegisterBytes(int(state.range(0)));
    for (auto _ : state) {
        QVector<SavedFileEntry> entries = ParseFilesRegister(bytes);
        benchmark::DoNotOptimize(entries);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_ParseFilesRegister)->Arg(10000)->Unit(benchmark::kMillisecond);
