// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the export tests need from the system, on Linux and on Windows (under wine). Each has a
// POSIX and a Windows implementation; tests/export/CMakeLists.txt chooses.

#include <functional>
#include <string>
#include <vector>

namespace miretan::testing_export {

// Tests of Linux's own file system (named pipes, /proc, permission bits, mounts, symbolic
// links) are skipped on Windows with their reason.
bool OnWindows();

// Root writes through permission bits, so a read-only folder must be shown another way.
bool RunningAsRoot();

// Runs `body` as an ordinary user: as root in a child process that has given up root (the
// user and group nobody), else here. Returns what `body` returned, or 77 when root could not
// be given up.
int RunAsOrdinaryUser(const std::function<int()>& body);

// A named pipe at `path`; false where there are none (Windows).
bool MakeNamedPipe(const std::string& path);

// Shows `folder` read-only at `at` (an empty folder) by a read-only bind mount. Returns why
// not, or "" when done; Unmount undoes it.
std::string MountReadOnly(const std::string& folder, const std::string& at);
void Unmount(const std::string& at);

// A new empty folder under the system's temporary folder (UTF-8).
std::string MakeTemporaryFolder();

// Runs the Python reader `script` (a file beside read_workbook.py) on the workbook with the
// python3 that has openpyxl; its output goes to `out`, its exit status is returned (-1 when it
// could not run). Under wine a Linux program cannot be started from the test, so there the
// request goes to tests/windows/workbook_reader_host.py, which runs the test.
int RunPythonReader(const std::string& script, const std::string& path, std::string& out);
// The same with arguments after the path.
int RunPythonReader(const std::string& script, const std::string& path,
                    const std::vector<std::string>& arguments, std::string& out);

// RunPythonReader with read_workbook.py.
inline int RunWorkbookReader(const std::string& path, std::string& out) {
    return RunPythonReader(MIRETAN_READ_WORKBOOK_PY, path, out);
}

}  // namespace miretan::testing_export
