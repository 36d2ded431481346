// SPDX-License-Identifier: GPL-3.0-or-later
// The plan command as a whole process (start, run, print, exit) against the least program that
// prints the same text. Names: PlanProcess, PlanProcessFloor; wall-clock time per process.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "process_timing.h"

namespace {

using miretan::bench::AsProcessBenchmark;
using miretan::bench::MeasureProcess;
using miretan::bench::RunProcess;

const std::vector<std::string> kPlan = {MIRETAN_PLAN_COMMAND, "--depth", "12", "--new",
                                        "--format",           "tsv"};

// The command's text, printed once into a file for the floor to print.
const std::string& TextFile() {
    static const std::string path = [] {
        char name[] = "/tmp/miretan-plan-text-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) std::abort();
        close(fd);
        if (RunProcess(kPlan, name) != 0) std::abort();
        return std::string(name);
    }();
    return path;
}

void PlanProcess(benchmark::State& state) { MeasureProcess(state, kPlan); }
void PlanProcessFloor(benchmark::State& state) {
    MeasureProcess(state, {MIRETAN_TEXT_FLOOR, TextFile()});
}

BENCHMARK(PlanProcess)->Apply([](benchmark::internal::Benchmark* b) {
    AsProcessBenchmark(b, 0.5);
});
BENCHMARK(PlanProcessFloor)->Apply([](benchmark::internal::Benchmark* b) {
    AsProcessBenchmark(b, 0.5);
});

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TextFile();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(TextFile().c_str());
    return 0;
}
