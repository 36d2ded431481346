// SPDX-License-Identifier: GPL-3.0-or-later
// Sweeps and goal seeks against the runs they are made of. Names: OneRun/<depth>/<months>/<new>
// (one plan through the runner, processor time of one thread), Sweep10000 (10 000 plans of depth
// 12, 12 months, New, over every core, wall-clock time; SweepThreads/<threads> the same on fewer
// threads), SweepFloor10000 and SweepFloorThreads/<threads> (the same plans run bare on as many
// threads), GoalSeek/registrations (0..100, a goal never reached, so every value is run).

#include <benchmark/benchmark.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "scenario/goal_seek.h"
#include "scenario/levers.h"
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
constexpr long long kSweepPlans = 10000;

void Sweep10000(benchmark::State& state) {
    const Scenario base = ScenarioOf(12, 12, true);
    const std::vector<SweepAxis> axes = {{Lever::Turnover, 0, kSweepPlans - 1, 1}};
    const Measure measure{Measure::Kind::Income, 12};
    for ([[maybe_unused]] auto _ : state) {
        const SweepResult result =
            RunSweep(base, axes, measure, "income:12", static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(result.table);
    }
    state.counters["threads"] = static_cast<double>(state.range(0));
}

// The sweep's floor: the same plans on as many threads, each thread one runner taking the next
// value from one shared counter (so no thread waits on a slower core's fixed share), the lever
// set and the plan run, nothing measured and nothing collected. It pays what the machine makes
// any program pay: starting the threads, one plan table each, and every core running at once.
// The runners go after the join, as the sweep's do.
void SweepFloor(benchmark::State& state) {
    const Scenario base = ScenarioOf(12, 12, true);
    const auto threads = static_cast<long long>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        std::vector<std::optional<PlanRunner>> runners(static_cast<std::size_t>(threads));
        std::atomic<long long> next{0};
        auto share = [&](long long thread) {
            PlanRunner& runner = runners[static_cast<std::size_t>(thread)].emplace(base);
            for (long long value = next++; value < kSweepPlans; value = next++) {
                SetLever(runner.Edit(), Lever::Turnover, value);
                benchmark::DoNotOptimize(runner.Run());
                benchmark::DoNotOptimize(runner.Plan());
            }
        };
        std::vector<std::thread> pool;
        pool.reserve(static_cast<std::size_t>(threads - 1));
        for (long long thread = 1; thread < threads; ++thread) pool.emplace_back(share, thread);
        share(0);
        for (std::thread& thread : pool) thread.join();
    }
    state.counters["threads"] = static_cast<double>(threads);
}

void GoalSeekRegistrations(benchmark::State& state) {
    const Scenario base = DefaultScenario();
    const Goal never = *ParseGoal("income:12>=1e30");
    for ([[maybe_unused]] auto _ : state) {
        const GoalSeekResult result = SeekGoal(base, never, Lever::Registrations, {0, 100}, 1);
        benchmark::DoNotOptimize(result);
    }
}

struct Named {
    const char* name;
    void (*function)(benchmark::State&);
};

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
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (const auto& [name, sweep] :
         {Named{"Sweep10000", Sweep10000}, Named{"SweepFloor10000", SweepFloor}})
        benchmark::RegisterBenchmark(name, sweep)
            ->Arg(cores)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->ReportAggregatesOnly(true);
    // The same on fewer threads, to see where each stops scaling with the cores.
    for (const auto& [name, sweep] :
         {Named{"SweepThreads", Sweep10000}, Named{"SweepFloorThreads", SweepFloor}})
        benchmark::RegisterBenchmark(name, sweep)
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
