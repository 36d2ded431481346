// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start as a whole process (start, first painted frame, exit) against the least Qt
// Widgets program doing the same. Names: WindowProcess, WindowProcessFloor (each alone),
// WindowProcessInTurnWithFloor (the two in turn, the ratio of the table); wall-clock time per
// process. Both programs print their peak memory, which goes to /dev/null here.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "process_timing.h"

namespace {

using miretan::bench::AsProcessBenchmark;
using miretan::bench::MeasureProcess;
using miretan::bench::RunProcess;

void WindowProcess(benchmark::State& state) { MeasureProcess(state, {MIRETAN_WINDOW_FIRST_FRAME}); }
void WindowProcessFloor(benchmark::State& state) {
    MeasureProcess(state, {MIRETAN_MINIMAL_FIRST_FRAME});
}

double MedianMs(std::vector<double> times) {
    if (times.empty()) return 0;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// The window and its floor in turn, one process of each per iteration (which goes first
// alternates), each timed by itself: both meet the machine as it is at that moment, where the
// two benchmarks above, a second each, may meet it busy for one and idle for the other. The
// counters are the median milliseconds per process.
void WindowProcessInTurnWithFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> window;
    std::vector<double> floor;
    bool windowFirst = true;
    const auto timed = [&state](std::vector<double>& times, const char* program) {
        const Clock::time_point start = Clock::now();
        if (RunProcess({program}, "/dev/null") != 0) state.SkipWithError("the program failed");
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    for ([[maybe_unused]] auto _ : state) {
        if (windowFirst) {
            timed(window, MIRETAN_WINDOW_FIRST_FRAME);
            timed(floor, MIRETAN_MINIMAL_FIRST_FRAME);
        } else {
            timed(floor, MIRETAN_MINIMAL_FIRST_FRAME);
            timed(window, MIRETAN_WINDOW_FIRST_FRAME);
        }
        windowFirst = !windowFirst;
    }
    state.counters["window_ms"] = MedianMs(window);
    state.counters["floor_ms"] = MedianMs(floor);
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
