// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Removing a stage folder (see stage_folder.h) with nothing but system calls, so that a signal
// handler may do it too. POSIX (Linux: the folder is read with getdents64).

#include <string>

namespace miretan::platform {

// Whether `name` is what StageFolder names its folders: ".~miretan-", ten characters of a-z and
// 0-9, ".tmp".
bool IsStageName(const char* name);

// Unlinks every file in the open folder. Async-signal-safe.
void EmptyFolder(int folderFd);

// Empties the folder `name` in the open folder `parentFd` and removes it. Async-signal-safe;
// does nothing to a name that is not a folder.
void RemoveStage(int parentFd, const char* name);

// Windows: empties the stage folder at `path` (UTF-8) and removes it; false when it stays.
bool RemoveStageAt(const std::string& path);

}  // namespace miretan::platform
