// SPDX-License-Identifier: GPL-3.0-or-later
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include <gtest/gtest.h>

#include "test_platform.h"

namespace miretan::testing_export {

// Answers the export tests' questions about a POSIX system with direct system calls. Work that
// must not run as root goes to a forked child, and only its exit status comes back. A read-only
// folder takes two mount calls and is undone by a lazy unmount. The Python reader runs through a
// shell pipe, which adds its output to the caller's string.
bool OnWindows() { return false; }

bool RunningAsRoot() { return ::geteuid() == 0; }

int RunAsOrdinaryUser(const std::function<int()>& body) {
    if (!RunningAsRoot()) return body();
    constexpr uid_t kNobody = 65534;
    const pid_t child = ::fork();
    if (child < 0) return 77;
    if (child == 0) {
        // The user is changed last: once setuid has given up root, setgroups and setgid would be
        // refused.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(77);
        ::_exit(body());
    }
    int status = 0;
    // A child killed by a signal has no exit status and counts as the failure 1.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 1;
    return WEXITSTATUS(status);
}

bool MakeNamedPipe(const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

std::string MountReadOnly(const std::string& folder, const std::string& at) {
    if (::mount(folder.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return "root, and bind mounts are not permitted here";
    // The first bind mount does not apply a read-only flag, so the new mount has to be remounted
    // with it.
    if (::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        ::umount2(at.c_str(), MNT_DETACH);
        return "root, and read-only remounts are not permitted here";
    }
    return "";
}

void Unmount(const std::string& at) { ::umount2(at.c_str(), MNT_DETACH); }

std::string MakeTemporaryFolder() {
    std::string pattern = ::testing::TempDir() + "miretan-export-XXXXXX";
    // mkdtemp replaces the six X in place, so pattern is then the folder's real name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

int RunPythonReader(const std::string& script, const std::string& path,
                    const std::vector<std::string>& arguments, std::string& out) {
    std::string command =
        std::string("'") + MIRETAN_READER_PYTHON + "' '" + script + "' '" + path + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, got);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunPythonReader(const std::string& script, const std::string& path, std::string& out) {
    return RunPythonReader(script, path, {}, out);
}

}  // namespace miretan::testing_export
