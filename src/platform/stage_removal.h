// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stage folders an older version of the export wrote its workbook in, ".~miretan-" + ten
// characters of a-z and 0-9 + ".tmp", locked while written (POSIX: flock on the folder; Windows:
// a ".lock" file inside it held without sharing). One that SIGKILL or a crash left is removed by
// the next write into its folder (stale_temporaries.h).

#include <string>

namespace miretan::platform {

bool IsStageName(const char* name);

// POSIX: unlinks every file in the open folder.
void EmptyFolder(int folderFd);

// Windows: empties the stage folder at `path` (UTF-8) and removes it; false when it stays.
bool RemoveStageAt(const std::string& path);

}  // namespace miretan::platform
