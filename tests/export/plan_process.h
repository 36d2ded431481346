// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built miretan-plan run as a child process, the way a user or a script runs it, with an
// optional resource limit and an optional signal sent after a delay.

#include <sys/resource.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace miretan::testing_export {

struct ChildLimit {
    int resource;  // RLIMIT_FSIZE, RLIMIT_AS, ...
    rlim_t bytes;
};

struct ChildSignal {
    int signal;
    std::chrono::microseconds delay;
};

struct PlanProcess {
    int status = -1;  // as waitpid gives it
    std::string stderrText;
    std::string LastErrorLine() const;
};

// Runs miretan-plan with `args`; stdout goes to `stdoutPath` (/dev/null when empty).
PlanProcess RunPlanCommand(const std::vector<std::string>& args,
                           std::optional<ChildLimit> limit = std::nullopt,
                           std::optional<ChildSignal> interrupt = std::nullopt,
                           const std::string& stdoutPath = "");

// Entries of `folder` (not recursive) by name.
std::vector<std::string> FolderEntries(const std::string& folder);

}  // namespace miretan::testing_export
