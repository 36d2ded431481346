// SPDX-License-Identifier: GPL-3.0-or-later
// Removing a stage folder on Windows, by its path: no signal handler runs there.

#include <windows.h>

#include <string>

#include "platform/stage_removal.h"
#include "platform/wide_text.h"

namespace miretan::platform {

bool RemoveStageAt(const std::string& path) {
    const std::wstring folder = platform::WideFromUtf8(path);
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileW((folder + L"\\" + entry.cFileName).c_str());
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    return RemoveDirectoryW(folder.c_str()) != 0;
}

}  // namespace miretan::platform
