// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stale_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/stage_removal.h"
#include "platform/temporary_name.h"

namespace miretan::platform {
namespace {

// A scratch file made this long before or after its writer's last change is not that writer's.
constexpr std::time_t kScratchNearSeconds = 60;

struct Listing {
    std::vector<std::string> temporaries;
    std::vector<std::string> stages;
    std::vector<std::string> scratch;
};

Listing ListOurs(int parentFd, ScratchNameTest isScratch) {
    Listing ours;
    const int listFd = ::dup(parentFd);
    if (listFd < 0) return ours;
    DIR* listing = ::fdopendir(listFd);
    if (!listing) {
        ::close(listFd);
        return ours;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const char* name = entry->d_name;
        if (IsTemporaryName(name))
            ours.temporaries.emplace_back(name);
        else if (IsStageName(name))
            ours.stages.emplace_back(name);
        else if (isScratch && isScratch(name))
            ours.scratch.emplace_back(name);
    }
    ::closedir(listing);
    return ours;
}

// Opens `name` and takes its lock, free only when no writer holds it; -1 when it is held, gone
// or not of `type`. The check that the name still leads to the locked entry makes the removal
// certain to hit that entry.
int LockIfStale(int parentFd, const std::string& name, int flags, mode_t type,
                struct stat& opened) {
    const int fd = ::openat(parentFd, name.c_str(), flags | O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && (opened.st_mode & S_IFMT) == type &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(parentFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
        return fd;
    ::close(fd);
    return -1;
}

// An empty file of ours, as the library makes it, changed near one of `times`.
bool IsLeftScratch(int parentFd, const std::string& name, const std::vector<std::time_t>& times) {
    struct stat info {};
    if (::fstatat(parentFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISREG(info.st_mode) || info.st_size != 0 || info.st_nlink != 1 ||
        info.st_uid != ::geteuid() || (info.st_mode & 07777) != 0600)
        return false;
    return std::ranges::any_of(times, [&](std::time_t time) {
        return std::llabs(static_cast<long long>(info.st_mtime - time)) <= kScratchNearSeconds;
    });
}

}  // namespace

void RemoveStaleTemporaries(const std::string& folder, ScratchNameTest isScratch) {
    const Fd parent(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent.Get() < 0) return;
    try {
        const Listing ours = ListOurs(parent.Get(), isScratch);
        // The stale temporary files stay locked, and in place, until their writers' scratch
        // files are gone: a writer killed in between leaves both for the next pass to find.
        std::deque<Fd> locks;
        std::vector<const std::string*> stale;
        std::vector<std::time_t> staleTimes;
        for (const std::string& name : ours.temporaries) {
            struct stat opened {};
            const int fd = LockIfStale(parent.Get(), name, O_NONBLOCK, S_IFREG, opened);
            if (fd < 0) continue;
            locks.emplace_back(fd);
            stale.push_back(&name);
            staleTimes.push_back(opened.st_mtime);
        }
        if (!staleTimes.empty())
            for (const std::string& name : ours.scratch)
                if (IsLeftScratch(parent.Get(), name, staleTimes))
                    ::unlinkat(parent.Get(), name.c_str(), 0);
        for (const std::string* name : stale) ::unlinkat(parent.Get(), name->c_str(), 0);
        for (const std::string& name : ours.stages) {
            struct stat opened {};
            const Fd fd(LockIfStale(parent.Get(), name, O_DIRECTORY, S_IFDIR, opened));
            if (fd.Get() < 0) continue;
            EmptyFolder(fd.Get());
            ::unlinkat(parent.Get(), name.c_str(), AT_REMOVEDIR);
        }
    } catch (const std::bad_alloc&) {
        // Short of memory the write fails soon after with its own message.
    }
}

}  // namespace miretan::platform
