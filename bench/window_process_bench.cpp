// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start as a whole process (start, first painted frame, exit) against the least Qt
// Widgets program doing the same. Names: WindowProcess, WindowProcessFloor; wall-clock time per
// process. Both programs print their peak memory, which goes to /dev/null here.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

int RunProcess(const std::string& program) {
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Measure(benchmark::State& state, const std::string& program) {
    for ([[maybe_unused]] auto _ : state)
        if (RunProcess(program) != 0) state.SkipWithError("the program failed");
}

void WindowProcess(benchmark::State& state) { Measure(state, MIRETAN_WINDOW_FIRST_FRAME); }
void WindowProcessFloor(benchmark::State& state) { Measure(state, MIRETAN_MINIMAL_FIRST_FRAME); }

BENCHMARK(WindowProcess)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);
BENCHMARK(WindowProcessFloor)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
