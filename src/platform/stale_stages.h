// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stage folders (stage_folder.h) whose writer died without removing them, killed outright or
// with its machine. POSIX.

#include <string>

namespace miretan::platform {

// Removes every stage folder in `folder` whose lock can be taken: its writer is gone. A stage
// being written is locked and stays; so does anything not named as a stage. Never fails: what
// cannot be removed now is tried again at the next export.
void RemoveStaleStages(const std::string& folder);

}  // namespace miretan::platform
