// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start as a whole process (start, first painted frame, exit) against the least Qt
// Widgets program doing the same. Names: WindowProcess, WindowProcessFloor; wall-clock time per
// process. Both programs print their peak memory, which goes to /dev/null here.

#include "process_timing.h"

namespace {

using miretan::bench::AsProcessBenchmark;
using miretan::bench::MeasureProcess;

void WindowProcess(benchmark::State& state) { MeasureProcess(state, {MIRETAN_WINDOW_FIRST_FRAME}); }
void WindowProcessFloor(benchmark::State& state) {
    MeasureProcess(state, {MIRETAN_MINIMAL_FIRST_FRAME});
}

BENCHMARK(WindowProcess)->Apply([](benchmark::internal::Benchmark* b) {
    AsProcessBenchmark(b, 1.0);
});
BENCHMARK(WindowProcessFloor)->Apply([](benchmark::internal::Benchmark* b) {
    AsProcessBenchmark(b, 1.0);
});

}  // namespace

BENCHMARK_MAIN();
