// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation run against its floor, and the run over every shape for how its cost grows.
// Names: Run/<depth>/<months>/<new>, the same run with its explanations recorded
// (RunExplained/...), its floors RunFloor/... (the program's formatters),
// RunCentsFloor/... (an integer-cents formatter) and RunCopyFloor/... (the texts copied, for
// reference), and Growth/<depth>/<months>. Repetitions come from --benchmark_repetitions.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/explanation.h"
#include "plan_shapes.h"

namespace miretan::bench {
namespace {

const SettingsTables& Settings() {
    static const SettingsTables settings = DefaultSettings();
    return settings;
}

void Run(benchmark::State& state, Shape shape) {
    const FixedRunInputs inputs = InputsOf(shape);
    for ([[maybe_unused]] auto _ : state) {
        CellTable plan = MakePlanTable();
        PlanCalculation calculation(plan, Settings(), inputs);
        calculation.RunCalculation();
        benchmark::DoNotOptimize(plan);
    }
}

// The cost of the explanations: the run with a recorder attached, every cell told.
void RunExplained(benchmark::State& state, Shape shape) {
    const FixedRunInputs inputs = InputsOf(shape);
    for ([[maybe_unused]] auto _ : state) {
        CellTable plan = MakePlanTable();
        PlanCalculation calculation(plan, Settings(), inputs);
        ExplanationRecorder recorder(Settings());
        calculation.RunCalculation(&recorder);
        benchmark::DoNotOptimize(plan);
        benchmark::DoNotOptimize(recorder);
    }
}

// The floor stores what the run stores; a difference would make the comparison meaningless.
void CheckSameTexts(const CellTable& run, const CellTable& floor) {
    bool same = run.ColCount() == floor.ColCount() && run.RowCount() == floor.RowCount();
    for (int row = 0; same && row < run.RowCount(); ++row)
        for (int column = 0; same && column < run.ColCount(); ++column)
            same = run.GetCell(column, row) == floor.GetCell(column, row);
    if (!same) {
        std::fprintf(stderr, "the floor's table differs from the run's\n");
        std::abort();
    }
}

// A floor: the table that `store` makes from the final texts of the shape, which must be the
// run's texts exactly.
template <CellTable (*store)(const FinalTable&)>
void Floor(benchmark::State& state, Shape shape) {
    const CellTable completed = RunOnce(shape, Settings());
    const FinalTable final = FinalTableOf(completed);
    CheckSameTexts(completed, store(final));
    for ([[maybe_unused]] auto _ : state) {
        CellTable plan = store(final);
        benchmark::DoNotOptimize(plan);
    }
    state.counters["cells"] = static_cast<double>(final.cells.size());
}

constexpr Shape kBudgetShapes[] = {{3, 12, false}, {12, 12, true}, {3, 1, false}};

std::string NameOf(const char* kind, const Shape& shape) {
    return std::string(kind) + "/" + std::to_string(shape.depth) + "/" +
           std::to_string(shape.months) + "/" + (shape.newMode ? "1" : "0");
}

// Run and floor of a shape are registered side by side, so that they are measured close in
// time; repetitions give a median that a busy neighbour on the machine hardly moves.
const bool kRegistered = [] {
    for (const Shape& shape : kBudgetShapes) {
        benchmark::RegisterBenchmark(NameOf("Run", shape).c_str(), Run, shape)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.2)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(NameOf("RunExplained", shape).c_str(), RunExplained, shape)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.2)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(NameOf("RunFloor", shape).c_str(), Floor<StoreFinalTable>,
                                     shape)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.2)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(NameOf("RunCentsFloor", shape).c_str(),
                                     Floor<StoreFinalTableWithCents>, shape)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.2)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(NameOf("RunCopyFloor", shape).c_str(), Floor<CopyFinalTexts>,
                                     shape)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.2)
            ->ReportAggregatesOnly(true);
    }
    for (int depth = 3; depth <= 12; ++depth)
        for (int months = 1; months <= 12; ++months)
            benchmark::RegisterBenchmark(
                ("Growth/" + std::to_string(depth) + "/" + std::to_string(months)).c_str(), Run,
                Shape{depth, months, false})
                ->Unit(benchmark::kMicrosecond)
                ->MinTime(0.05)
                ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace
}  // namespace miretan::bench

BENCHMARK_MAIN();
