// Entry of the benchmark program; the measurements live in the other files of this folder.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
