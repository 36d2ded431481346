// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stage_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_causes.h"
#include "platform/interrupt_cleanup.h"
#include "platform/random_name.h"
#include "platform/stage_removal.h"

namespace miretan::platform {
namespace {

std::string RandomName() { return ".~miretan-" + RandomNamePart() + ".tmp"; }

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `fd` is still the folder `name`: a later export that found it unlocked may have
// removed it between its creation and the lock.
bool StillNamed(int parentFd, const std::string& name, int fd) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 &&
           ::fstatat(parentFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           SameFile(opened, named);
}

}  // namespace

StageFolder::StageFolder(const std::string& folder) {
    parentFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd_ < 0) throw FileCause(CauseOfErrno(errno));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = RandomName();
        int slot = -1;
        {
            // A signal is delivered when a system call returns: without this, one arriving
            // during mkdirat would find the new folder not yet armed.
            const InterruptsDeferred deferred;
            if (::mkdirat(parentFd_, name.c_str(), 0700) != 0) {
                if (errno == EEXIST) continue;
                const int error = errno;
                ::close(parentFd_);
                // The folder was there a moment ago: this is a folder such as /proc.
                if (error == ENOENT)
                    throw FileCause(
                        MIRETAN_PHRASE("FileCauses", "в этой папке нельзя создавать файлы"));
                throw FileCause(CauseOfErrno(error));
            }
            slot = ArmRemoval(parentFd_, name, RemoveStage);
        }
        const int fd =
            ::openat(parentFd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            ::unlinkat(parentFd_, name.c_str(), AT_REMOVEDIR);
            DisarmRemoval(slot);
            ::close(parentFd_);
            throw FileCause(CauseOfErrno(error));
        }
        // Where the file system has no flock, a stage stays unlocked; the cleanup of stale
        // stages cannot lock it either and leaves it alone.
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!taken && StillNamed(parentFd_, name, fd)) {
            fd_ = fd;
            removalSlot_ = slot;
            name_ = std::move(name);
            path_ = folder + "/" + name_;
            return;
        }
        // Taken for stale and being removed by another export: leave it to that one.
        DisarmRemoval(slot);
        ::close(fd);
    }
    ::close(parentFd_);
    throw FileCause(MIRETAN_PHRASE("FileCauses", "не удалось подобрать имя временной папки"));
}

StageFolder::~StageFolder() {
    EmptyFolder(fd_);
    ::unlinkat(parentFd_, name_.c_str(), AT_REMOVEDIR);
    DisarmRemoval(removalSlot_);
    ::close(fd_);
    ::close(parentFd_);
}

}  // namespace miretan::platform
