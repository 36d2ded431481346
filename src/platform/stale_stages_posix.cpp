// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stale_stages.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/stage_removal.h"

namespace miretan::platform {
namespace {

std::vector<std::string> StageNames(int parentFd) {
    std::vector<std::string> names;
    const int listFd = ::dup(parentFd);
    if (listFd < 0) return names;
    DIR* listing = ::fdopendir(listFd);
    if (!listing) {
        ::close(listFd);
        return names;
    }
    while (const dirent* entry = ::readdir(listing))
        if (IsStageName(entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(listing);
    return names;
}

void RemoveIfStale(int parentFd, const std::string& name) {
    const int fd =
        ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {};
    struct stat named {};
    // The lock is free only when no export holds the folder; the check that the name still
    // leads to the locked folder makes the removal certain to hit that folder.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
        ::fstatat(parentFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
        EmptyFolder(fd);
        ::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR);
    }
    ::close(fd);
}

}  // namespace

void RemoveStaleStages(const std::string& folder) {
    const int parentFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0) return;
    try {
        for (const std::string& name : StageNames(parentFd)) RemoveIfStale(parentFd, name);
    } catch (const std::bad_alloc&) {
        // Short of memory the export fails soon after with its own message.
    }
    ::close(parentFd);
}

}  // namespace miretan::platform
