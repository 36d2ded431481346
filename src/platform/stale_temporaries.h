// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a writer killed outright (SIGKILL, a crash, a lost machine, a closed console on Windows)
// left in the folder it wrote into, removed by the next writer there in one pass over the
// folder: temporary files of ours (temporary_name.h) no writer holds, the stage folders an older
// version of the export wrote in (".~miretan-XXXXXXXXXX.tmp"), and, when asked, the scratch
// files of a library that writes beside the temporary file. POSIX and Windows.

#include <string>

namespace miretan::platform {

// Whether `name` is a scratch file of a library that writes the file by its path: one it creates
// and unlinks at once, so that only a writer killed between the two leaves it, empty.
using ScratchNameTest = bool (*)(const char* name);

// Removes the temporary files of ours in `folder` whose writer is gone, and the stage folders of
// an older export whose lock is free. With `isScratch`, also the empty files of that name made
// within a minute of the last change of a temporary file removed here (its writer's scratch
// files; only POSIX leaves them, Windows deletes them with their handle). Never fails: what
// cannot be removed now is tried again at the next write.
void RemoveStaleTemporaries(const std::string& folder, ScratchNameTest isScratch = nullptr);

}  // namespace miretan::platform
