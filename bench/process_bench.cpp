// SPDX-License-Identifier: GPL-3.0-or-later
// The plan command as a whole process (start, run, print, exit) against the least program that
// prints the same text. Names: PlanProcess, PlanProcessFloor; wall-clock time per process.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Starts the program with its standard output going to `output` and waits for it.
int RunProcess(const std::vector<std::string>& args, const char* output) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
    for ([[maybe_unused]] auto _ : state)
        if (RunProcess(args, "/dev/null") != 0) state.SkipWithError("the program failed");
}

void PlanProcess(benchmark::State& state) { Measure(state, kPlan); }
void PlanProcessFloor(benchmark::State& state) { Measure(state, {MIRETAN_TEXT_FLOOR, TextFile()}); }

BENCHMARK(PlanProcess)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);
BENCHMARK(PlanProcessFloor)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);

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
