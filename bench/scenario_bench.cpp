// SPDX-License-Identifier: GPL-3.0-or-later
// Sweeps and goal seeks against the runs they are made of. Names: OneRun/<depth>/<months>/<new>
// (one plan through the runner, processor time of one thread), Sweep10000 (10 000 plans of depth
// 12, 12 months, New, over every core, wall-clock time; SweepThreads/<threads> the same on fewer
// threads), GoalSeek/registrations (0..100, a goal never reached, so every value is run).

#include <benchmark/benchmark.h>

#include <thread>

#include "scenario/goal_seek.h"
#include "scenario/plan_runner.h"
#include "scenario/sweep.h"

namespace miretan::bench {
namespace {

Scenario ScenarioOf(int depth, int months, bool newMode) {
    Scenario scenario = DefaultScenario();
    scenario.depth = depth;
    scenario.months = months;
    scenario.newMode = newMode;
    return scenario;
}

void OneRun(benchmark::State& state, int depth, int months, bool newMode) {
    PlanRunner runner(ScenarioOf(depth, months, newMode));
    for ([[maybe_unused]] auto _ : state) {
        runner.Run();
        benchmark::DoNotOptimize(runner.Plan());
    }
}

// Monthly personal turnover 0,00..99,99: plans that all complete, as a wide sweep's do.
void Sweep10000(benchmark::State& state) {
    const Scenario base = ScenarioOf(12, 12, true);
    const std::vector<SweepAxis> axes = {{Lever::Turnover, 0, 9999, 1}};
    const Measure measure{Measure::Kind::Income, 12};
    for ([[maybe_unused]] auto _ : state) {
        const SweepResult result =
            RunSweep(base, axes, measure, "income:12", static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(result.table);
    }
    state.counters["threads"] = static_cast<double>(state.range(0));
}

void GoalSeekRegistrations(benchmark::State& state) {
    const Scenario base = DefaultScenario();
    const Goal never = *ParseGoal("income:12>=1e30");
    for ([[maybe_unused]] auto _ : state) {
        const GoalSeekResult result = SeekGoal(base, never, Lever::Registrations, {0, 100}, 1);
        benchmark::DoNotOptimize(result);
    }
}

const bool kRegistered = [] {
    for (const auto& [depth, months, newMode] :
         {std::tuple{12, 12, true}, std::tuple{3, 12, false}})
        benchmark::RegisterBenchmark(("OneRun/" + std::to_string(depth) + "/" +
                                      std::to_string(months) + "/" + (newMode ? "1" : "0"))
                                         .c_str(),
                                     OneRun, depth, months, newMode)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.2)
            ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("Sweep10000", Sweep10000)
        ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->ReportAggregatesOnly(true);
    // The same sweep on fewer threads, to see where it stops scaling with the cores.
    benchmark::RegisterBenchmark("SweepThreads", Sweep10000)
        ->Arg(1)
        ->Arg(2)
        ->Arg(4)
        ->Arg(8)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("GoalSeek/registrations", GoalSeekRegistrations)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace
}  // namespace miretan::bench

BENCHMARK_MAIN();
