// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <thread>

namespace miretan::testing_export {

// Trailing newlines go first, or the last line would come out empty: "a\nb\n" gives "b". Empty
// stderr gives an empty string.
std::string PlanProcess::LastErrorLine() const {
    std::string text = stderrText;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

PlanProcess RunPlanCommand(const std::vector<std::string>& args, std::optional<ChildLimit> limit,
                           std::optional<ChildSignal> interrupt, const std::string& stdoutPath) {
    // Everything the child needs is made before fork: it calls only async-signal-safe functions.
    std::vector<std::string> all = {MIRETAN_PLAN_COMMAND};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of `all`, which must not change until execv has used
    // them.
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string out = stdoutPath.empty() ? "/dev/null" : stdoutPath;

    PlanProcess result;
    int errPipe[2];
    // Close-on-exec shuts both pipe ends in the new program, while the copy dup2 puts on
    // descriptor 2 stays open. The parent therefore sees end of file once nothing holds stderr any
    // more.
    if (::pipe2(errPipe, O_CLOEXEC) != 0) return result;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (limit) {
            // The hard limit is lowered with the soft one. Exit codes 120, 121 and 122 tell a
            // failed limit, redirection or exec apart.
            const rlimit value{limit->bytes, limit->bytes};
            if (::setrlimit(limit->resource, &value) != 0) ::_exit(120);
        }
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errPipe[1], 2) < 0) ::_exit(121);
        ::execv(argv[0], argv.data());
        ::_exit(122);
    }
    ::close(errPipe[1]);
    if (pid < 0) {
        ::close(errPipe[0]);
        return result;
    }
    // The child has not been waited for yet, so its pid cannot have been reused; if it has already
    // ended, the signal changes nothing.
    if (interrupt) {
        std::this_thread::sleep_for(interrupt->delay);
        ::kill(pid, interrupt->signal);
    }
    char buffer[4096];
    // Stderr is drained before waitpid, because a child that fills the pipe would block and never
    // exit.
    for (ssize_t got; (got = ::read(errPipe[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        result.stderrText.append(buffer, static_cast<size_t>(got));
    }
    ::close(errPipe[0]);
    while (::waitpid(pid, &result.status, 0) < 0 && errno == EINTR) {
    }
    return result;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order; sorting lets tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace miretan::testing_export
