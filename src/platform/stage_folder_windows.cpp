// SPDX-License-Identifier: GPL-3.0-or-later
// The stage folder on Windows. Its lock is a file inside it, open without sharing and removed
// when closed: while the writer lives nobody can delete it, and when the writer dies Windows
// closes it, so a later export finds the lock gone or free and removes the stage.

#include <io.h>
#include <windows.h>

#include <cstdint>
#include <random>

#include "platform/file_causes.h"
#include "platform/stage_folder.h"
#include "platform/stage_removal.h"
#include "platform/wide_text.h"
#include "platform/windows_failure.h"

namespace miretan::platform {
namespace {

std::string RandomName() {
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, sizeof(Alphabet) - 2);
    std::string name = ".~miretan-0123456789.tmp";
    for (size_t i = 10; i < 20; ++i) name[i] = Alphabet[pick(device)];
    return name;
}

}  // namespace

StageFolder::StageFolder(const std::string& folder) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = RandomName();
        const std::string path = folder + "/" + name;
        if (!CreateDirectoryW(platform::WideFromUtf8(path).c_str(), nullptr)) {
            const DWORD code = GetLastError();
            if (code == ERROR_ALREADY_EXISTS) continue;
            throw FileCause(CauseOfFailure(FailureOfWindowsCode(code)));
        }
        // Not the C library's _O_TEMPORARY: it shares deletion, and the lock could be deleted.
        HANDLE lock = CreateFileW(platform::WideFromUtf8(path + "/.lock").c_str(),
                                  GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (lock != INVALID_HANDLE_VALUE)
            fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(lock), 0);
        if (fd_ < 0) {
            const platform::FileFailure failure = platform::LastWindowsFailure();
            RemoveStageAt(path);
            throw FileCause(CauseOfFailure(failure));
        }
        name_ = std::move(name);
        path_ = path;
        return;
    }
    throw FileCause(MIRETAN_PHRASE("FileCauses", "не удалось подобрать имя временной папки"));
}

StageFolder::~StageFolder() {
    if (fd_ >= 0) _close(fd_);  // the lock file goes with its last handle
    RemoveStageAt(path_);
}

}  // namespace miretan::platform
