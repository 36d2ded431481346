// SPDX-License-Identifier: GPL-3.0-or-later
// The run and its floors, each repeated in a function of its own, for counting instructions
// with callgrind where times on a shared machine are too noisy to compare:
//
//   valgrind --tool=callgrind --toggle-collect='miretan::bench::*Repeat*'
//       build-bench/bench/run_instructions DEPTH MONTHS NEW [REPETITIONS]
//   callgrind_annotate --inclusive=yes callgrind.out.* | grep Repeat
//
// Each Repeat* function runs the shape (NEW 0 or 1) REPETITIONS times (100 by default); its
// count divided by the repetitions is the instructions of one run, of the same run recording its
// explanations, of the first floor (the program's formatters) and of the second (an
// integer-cents formatter). bench/run_instructions.sh prints them as a table. Not run by ctest.

#include <cstdio>
#include <cstdlib>

#include "calc/explanation.h"
#include "plan_shapes.h"

namespace miretan::bench {
namespace {

const SettingsTables& Settings() {
    static const SettingsTables settings = DefaultSettings();
    return settings;
}

// noinline: each must stay a function of its own, for callgrind to count it.
[[gnu::noinline]] size_t RepeatRun(const Shape& shape, int repetitions) {
    const FixedRunInputs inputs = InputsOf(shape);
    size_t cells = 0;
    for (int i = 0; i < repetitions; ++i) {
        CellTable plan = MakePlanTable();
        PlanCalculation calculation(plan, Settings(), inputs);
        calculation.RunCalculation();
        cells += static_cast<size_t>(plan.RowCount());
    }
    return cells;
}

[[gnu::noinline]] size_t RepeatExplained(const Shape& shape, int repetitions) {
    const FixedRunInputs inputs = InputsOf(shape);
    size_t cells = 0;
    for (int i = 0; i < repetitions; ++i) {
        CellTable plan = MakePlanTable();
        PlanCalculation calculation(plan, Settings(), inputs);
        ExplanationRecorder recorder(Settings());
        calculation.RunCalculation(&recorder);
        cells += static_cast<size_t>(plan.RowCount());
    }
    return cells;
}

template <CellTable (*store)(const FinalTable&)>
[[gnu::noinline]] size_t RepeatFloor(const FinalTable& final, int repetitions) {
    size_t cells = 0;
    for (int i = 0; i < repetitions; ++i) cells += static_cast<size_t>(store(final).RowCount());
    return cells;
}

[[gnu::noinline]] size_t RepeatFirstFloor(const FinalTable& final, int repetitions) {
    return RepeatFloor<StoreFinalTable>(final, repetitions);
}

[[gnu::noinline]] size_t RepeatCentsFloor(const FinalTable& final, int repetitions) {
    return RepeatFloor<StoreFinalTableWithCents>(final, repetitions);
}

}  // namespace
}  // namespace miretan::bench

int main(int argc, char** argv) {
    using namespace miretan::bench;
    const int repetitions = argc > 4 ? std::atoi(argv[4]) : 100;
    if (argc < 4 || argc > 5 || repetitions < 1) {
        std::fprintf(stderr, "usage: run_instructions DEPTH MONTHS NEW [REPETITIONS]\n");
        return 2;
    }
    const Shape shape{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]) != 0};
    const FinalTable final = FinalTableOf(RunOnce(shape, Settings()));
    size_t rows = RepeatRun(shape, repetitions);
    rows += RepeatExplained(shape, repetitions);
    rows += RepeatFirstFloor(final, repetitions);
    rows += RepeatCentsFloor(final, repetitions);
    std::printf("%zu rows\n", rows);
    return 0;
}
