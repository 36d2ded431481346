// SPDX-License-Identifier: GPL-3.0-or-later
// Removing a stage folder on Windows, by its path: no signal handler runs there.

#include <windows.h>

#include <cstring>
#include <string>

#include "platform/stage_removal.h"
#include "platform/wide_text.h"

namespace miretan::platform {
namespace {

constexpr char Prefix[] = ".~miretan-";
constexpr char Suffix[] = ".tmp";
constexpr size_t RandomLength = 10;

}  // namespace

bool IsStageName(const char* name) {
    const size_t prefix = sizeof Prefix - 1;
    const size_t suffix = sizeof Suffix - 1;
    if (std::strlen(name) != prefix + RandomLength + suffix) return false;
    if (std::strncmp(name, Prefix, prefix) != 0) return false;
    for (size_t i = prefix; i < prefix + RandomLength; ++i)
        if (!((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= '0' && name[i] <= '9')))
            return false;
    return std::strcmp(name + prefix + RandomLength, Suffix) == 0;
}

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
