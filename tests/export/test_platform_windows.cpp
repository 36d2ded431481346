// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "test_platform.h"

namespace miretan::testing_export {
namespace fs = std::filesystem;
namespace {

// Gives the export tests the same functions on Windows, where root, named pipes and bind mounts
// are answered with fixed values. The Python reader cannot be started from here, so a request file
// is put into a spool folder and the answer is awaited there as another file. Both file names
// share one process id and random part, which keeps concurrent requests apart. Paths are UTF-8
// strings outside and become file system paths through the two converters.
fs::path PathOfUtf8(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8OfPath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string RandomName() {
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, 25);
    std::string name(10, 'a');
    for (char& c : name) c = static_cast<char>('a' + pick(device));
    return name;
}

}  // namespace

bool OnWindows() { return true; }

bool RunningAsRoot() { return false; }

int RunAsOrdinaryUser(const std::function<int()>& body) { return body(); }

bool MakeNamedPipe(const std::string&) { return false; }

std::string MountReadOnly(const std::string&, const std::string&) {
    return "Windows has no bind mounts";
}

void Unmount(const std::string&) {}

std::string MakeTemporaryFolder() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = fs::temp_directory_path() / ("miretan-export-" + RandomName());
        // create_directory returns false for a name that already exists, so a collision leads to
        // another random name rather than to a shared folder.
        if (fs::create_directory(folder)) return Utf8OfPath(folder);
    }
    throw std::runtime_error("no temporary folder");
}

// The host watches the spool folder: "N.request" holds the reader's file name and, on the next
// line, the workbook's path; the host answers with "N.response", the reader's exit status on
// the first line and its output after it. Arguments for the reader follow the path, a line each.
int RunPythonReader(const std::string& script, const std::string& path,
                    const std::vector<std::string>& arguments, std::string& out) {
    const char* spool = std::getenv("MIRETAN_WORKBOOK_SPOOL");
    if (spool == nullptr || *spool == '\0') {
        out = "no workbook reader: run the test through tests/windows/workbook_reader_host.py\n";
        return -1;
    }
    const std::string name = std::to_string(GetCurrentProcessId()) + "-" + RandomName();
    const fs::path request = PathOfUtf8(spool) / (name + ".request");
    const fs::path response = PathOfUtf8(spool) / (name + ".response");
    {
        // The request is written under another extension and renamed when complete, so a host
        // looking for ".request" cannot pick up half of one. The block closes the stream first, as
        // Windows would refuse to rename the open file.
        std::ofstream file(PathOfUtf8(spool) / (name + ".partial"), std::ios::binary);
        file << Utf8OfPath(PathOfUtf8(script).filename()) << '\n' << path;
        for (const std::string& argument : arguments) file << '\n' << argument;
    }
    fs::rename(PathOfUtf8(spool) / (name + ".partial"), request);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!fs::exists(response)) {
        // After two minutes without an answer the call gives up with -1 and leaves out as it was.
        if (std::chrono::steady_clock::now() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream file(response, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // Windows does not delete a file that this stream still holds open.
    file.close();
    fs::remove(response);
    const std::string answer = bytes.str();
    const size_t end = answer.find('\n');
    if (end == std::string::npos) return -1;
    out = answer.substr(end + 1);
    // An answer of "0", a line break and "abc" returns 0 and leaves "abc" in out.
    return std::stoi(answer.substr(0, end));
}

int RunPythonReader(const std::string& script, const std::string& path, std::string& out) {
    return RunPythonReader(script, path, {}, out);
}

}  // namespace miretan::testing_export
