// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program's work and its floor timed in turn, one of each per iteration (which goes first
// alternates), each by itself: both meet the machine as it is at that moment, where two
// benchmarks one after the other may meet it busy for one and idle for the other. What the
// writer's and the window's rows of bench.sh are taken from.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <numeric>
#include <vector>

namespace miretan::bench {

// Wall-clock milliseconds of each call, of the work and of the floor.
struct TurnTimes {
    std::vector<double> work;
    std::vector<double> floor;
};

template <typename Work, typename Floor>
TurnTimes TimeInTurn(benchmark::State& state, const Work& work, const Floor& floor) {
    using Clock = std::chrono::steady_clock;
    TurnTimes times;
    const auto timed = [](std::vector<double>& into, const auto& call) {
        const Clock::time_point start = Clock::now();
        call();
        into.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    bool workFirst = true;
    for ([[maybe_unused]] auto _ : state) {
        if (workFirst) {
            timed(times.work, work);
            timed(times.floor, floor);
        } else {
            timed(times.floor, floor);
            timed(times.work, work);
        }
        workFirst = !workFirst;
    }
    return times;
}

inline double MeanMs(const std::vector<double>& times) {
    return times.empty() ? 0
                         : std::accumulate(times.begin(), times.end(), 0.0) /
                               static_cast<double>(times.size());
}

inline double MedianMs(std::vector<double> times) {
    if (times.empty()) return 0;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

}  // namespace miretan::bench
