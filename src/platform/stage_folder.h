// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private folder in the target's folder that holds everything an export writes before the
// workbook replaces the target: the workbook itself and libxlsxwriter's part files. POSIX.
//
// Named ".~miretan-XXXXXXXXXX.tmp" (ten random characters of a-z and 0-9) and locked with flock
// while it lives, so a later export can tell a stage whose writer died (the lock is free) from
// one being written, and remove it whole (stale_stages.h). The destructor removes it and all it
// holds; SIGINT, SIGTERM and SIGHUP remove it as well while an InterruptCleanup is alive.

#include <string>

namespace miretan::platform {

class StageFolder {
public:
    // Creates and locks the folder inside `folder`. Throws EFileCause.
    explicit StageFolder(const std::string& folder);
    ~StageFolder();
    StageFolder(const StageFolder&) = delete;
    StageFolder& operator=(const StageFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    int parentFd_ = -1;
    int fd_ = -1;  // holds the lock
    int removalSlot_ = -1;
    std::string name_;
    std::string path_;
};

}  // namespace miretan::platform
