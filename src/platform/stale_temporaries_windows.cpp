// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no lock a dead writer gives back: a temporary file is stale once it is old enough
// not to be another writer's, and one being written is open without shared deletion, so
// deleting it fails. An older export's stage folder is stale once its lock file can be deleted
// (or is gone). A library's scratch files are deleted with their handle, also when the
// process dies, so there are none to remove.

#include <windows.h>

#include "platform/stage_removal.h"
#include "platform/stale_temporaries.h"
#include "platform/temporary_name.h"
#include "platform/wide_text.h"

namespace miretan::platform {
namespace {

// A temporary file left this long ago is no other writer's: a write takes a moment.
constexpr ULONGLONG kStaleAfter100ns = 10ULL * 60 * 10'000'000;

ULONGLONG Ticks(const FILETIME& time) {
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

void RemoveStageIfStale(const std::string& stage) {
    const std::wstring lock = WideFromUtf8(stage + "/.lock");
    if (!DeleteFileW(lock.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) return;
    RemoveStageAt(stage);
}

}  // namespace

void RemoveStaleTemporaries(const std::string& folder, ScratchNameTest) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(WideFromUtf8(folder + "/*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    FILETIME nowTime{};
    GetSystemTimeAsFileTime(&nowTime);
    do {
        const std::string name = Utf8FromWide(found.cFileName);
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            if (IsStageName(name.c_str())) RemoveStageIfStale(folder + "/" + name);
            continue;
        }
        if (!IsTemporaryName(name)) continue;
        if (Ticks(nowTime) - Ticks(found.ftLastWriteTime) < kStaleAfter100ns) continue;
        DeleteFileW(WideFromUtf8(folder + "/" + name).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace miretan::platform
