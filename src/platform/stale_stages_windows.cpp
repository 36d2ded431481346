// SPDX-License-Identifier: GPL-3.0-or-later
// Stale stage folders on Windows: a stage whose lock file can be deleted (or is gone) has no
// writer any more; a live writer holds its lock without sharing, so deleting it fails.

#include <windows.h>

#include "platform/stage_removal.h"
#include "platform/stale_stages.h"
#include "platform/wide_text.h"

namespace miretan::platform {

void RemoveStaleStages(const std::string& folder) {
    WIN32_FIND_DATAW entry;
    const std::wstring pattern = platform::WideFromUtf8(folder) + L"\\.~miretan-*.tmp";
    HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = platform::Utf8FromWide(entry.cFileName);
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !IsStageName(name.c_str()))
            continue;
        const std::string stage = folder + "/" + name;
        const std::wstring lock = platform::WideFromUtf8(stage + "/.lock");
        if (!DeleteFileW(lock.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) continue;
        RemoveStageAt(stage);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

}  // namespace miretan::platform
