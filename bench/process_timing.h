// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program timed as a whole process (start, work, exit): what the plan command's and the
// window's process benchmarks share. POSIX only.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace miretan::bench {

// Starts `args` with its standard output going to `output` (created or emptied) and its
// standard error to /dev/null, and waits for it; the exit code, or -1 when it did not start or
// did not exit.
inline int RunProcess(const std::vector<std::string>& args, const char* output) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One process per iteration, its standard output to /dev/null.
inline void MeasureProcess(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state)
        if (RunProcess(args, "/dev/null") != 0) state.SkipWithError("the program failed");
}

// Wall-clock milliseconds per process, at least `seconds` of them, aggregates only.
inline void AsProcessBenchmark(benchmark::internal::Benchmark* benchmark, double seconds) {
    benchmark->Unit(benchmark::kMillisecond)
        ->MinTime(seconds)
        ->UseRealTime()
        ->ReportAggregatesOnly(true);
}

}  // namespace miretan::bench
