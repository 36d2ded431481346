// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start as a whole process (start, first painted frame, exit) against the least Qt
// Widgets program doing the same. Names: WindowProcess, WindowProcessFloor (each alone),
// WindowProcessInTurnWithFloor (the two in turn, the ratio of the table); wall-clock time per
// process. Both programs print their peak memory, which goes to /dev/null here.

#include "in_turn.h"
#include "process_timing.h"

namespace {

using miretan::bench::AsProcessBenchmark;
using miretan::bench::MeasureProcess;
using miretan::bench::MedianMs;
using miretan::bench::RunProcess;
using miretan::bench::TimeInTurn;
using miretan::bench::TurnTimes;

void WindowProcess(benchmark::State& state) { MeasureProcess(state, {MIRETAN_WINDOW_FIRST_FRAME}); }
void WindowProcessFloor(benchmark::State& state) {
    MeasureProcess(state, {MIRETAN_MINIMAL_FIRST_FRAME});
}

// The window and its floor in turn (in_turn.h). The counters are the median milliseconds per
// process.
void WindowProcessInTurnWithFloor(benchmark::State& state) {
    const auto start = [&state](const char* program) {
        if (RunProcess({program}, "/dev/null") != 0) state.SkipWithError("the program failed");
    };
    const TurnTimes times = TimeInTurn(
        state, [&] { start(MIRETAN_WINDOW_FIRST_FRAME); },
        [&] { start(MIRETAN_MINIMAL_FIRST_FRAME); });
    state.counters["window_ms"] = MedianMs(times.work);
    state.counters["floor_ms"] = MedianMs(times.floor);
}

BENCHMARK(WindowProcess)->Apply([](benchmark::internal::Benchmark* b) {
    AsProcessBenchmark(b, 1.0);
});
BENCHMARK(WindowProcessFloor)->Apply([](benchmark::internal::Benchmark* b) {
    AsProcessBenchmark(b, 1.0);
});
BENCHMARK(WindowProcessInTurnWithFloor)->Apply([](benchmark::internal::Benchmark* b) {
    AsProcessBenchmark(b, 2.0);
});

}  // namespace

BENCHMARK_MAIN();
