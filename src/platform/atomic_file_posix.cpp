// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX side of the atomic writer: the temporary file is created, locked and removed through
// its folder's descriptor, so the signal handler can remove it by name with one system call.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/interrupt_cleanup.h"
#include "platform/pending_write.h"
#include "platform/temporary_name.h"

namespace miretan::platform {
namespace {

[[noreturn]] void ThrowErrno(int error = errno) { throw EFileCause(CauseOfErrno(error)); }

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `fd` is still the entry `name`: another writer that found it unlocked may have removed
// it between its creation and the lock.
bool StillNamed(int parentFd, const char* name, int fd) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 &&
           ::fstatat(parentFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named);
}

// Reads up to `limit` bytes; returns fewer only at the end of the file.
std::string ReadUpTo(int fd, std::size_t limit) {
    std::string bytes;
    std::vector<char> buffer(std::min<std::size_t>(limit, 65536) + 1);
    while (bytes.size() < limit) {
        const std::size_t want = std::min(buffer.size(), limit - bytes.size());
        const ssize_t got = ::read(fd, buffer.data(), want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowErrno();
        if (got == 0) break;
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return bytes;
}

}  // namespace

struct PendingWrite::State {
    int parentFd = -1;
    int fd = -1;
    int removalSlot = -1;
    std::string folder;
    std::string name;
    std::string target;
    bool committed = false;

    void Release() const {
        if (!committed) ::unlinkat(parentFd, name.c_str(), 0);
        DisarmRemoval(removalSlot);
        ::close(fd);
        ::close(parentFd);
    }
};

PendingWrite::PendingWrite(const WriteDestination& destination) : state_(new State) {
    State& s = *state_;
    s.target = destination.name;
    s.folder = destination.folder;
    s.parentFd = ::open(destination.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (s.parentFd < 0) ThrowErrno();
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string name = TemporaryNameFor(destination.name);
        int fd = -1;
        int slot = -1;
        int error = 0;
        {
            // A signal is delivered when a system call returns: without this, one arriving
            // during openat would find the new file not yet armed.
            const InterruptsDeferred deferred;
            fd = ::openat(s.parentFd, name.c_str(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            error = errno;
            if (fd >= 0) slot = ArmRemoval(s.parentFd, name, UnlinkEntry);
        }
        if (fd < 0) {
            if (error == EEXIST) continue;
            ::close(s.parentFd);
            // The folder was there a moment ago: this is a folder such as /proc.
            if (error == ENOENT)
                throw EFileCause(
                    MIRETAN_PHRASE("FileCauses", "в этой папке нельзя создавать файлы"));
            ThrowErrno(error);
        }
        // Where the file system has no flock, the file stays unlocked; the removal of stale
        // files cannot lock it either and leaves it alone.
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!taken && StillNamed(s.parentFd, name.c_str(), fd)) {
            s.fd = fd;
            s.removalSlot = slot;
            s.name = std::move(name);
            break;
        }
        // Taken for stale and being removed by another writer: leave it to that one.
        DisarmRemoval(slot);
        ::close(fd);
    }
    if (s.fd < 0) {
        ::close(s.parentFd);
        throw EFileCause(MIRETAN_PHRASE("FileCauses", "не удалось подобрать имя временного файла"));
    }
    if (destination.keepPermissions &&
        ::fchmod(s.fd, static_cast<mode_t>(*destination.keepPermissions)) != 0) {
        const int error = errno;
        s.Release();
        ThrowErrno(error);
    }
}

PendingWrite::~PendingWrite() { state_->Release(); }

void PendingWrite::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(state_->fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) ThrowErrno();
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

std::string PendingWrite::PathForWriter() { return state_->folder + "/" + state_->name; }

std::string PendingWrite::SyncAndRead(std::size_t limit) {
    if (::fsync(state_->fd) != 0) ThrowErrno();
    if (::lseek(state_->fd, 0, SEEK_SET) != 0) ThrowErrno();
    return ReadUpTo(state_->fd, limit);
}

void PendingWrite::Commit() {
    State& s = *state_;
    // Still locked: no other writer takes the file for stale before it is the target.
    if (::renameat(s.parentFd, s.name.c_str(), s.parentFd, s.target.c_str()) != 0) ThrowErrno();
    s.committed = true;
}

std::string ReadSmallFile(const std::string& path, std::size_t limit) {
    // Non-blocking, so that a FIFO does not hang the open; the kind is checked next.
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) ThrowErrno();
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) ThrowErrno();
    if (S_ISDIR(info.st_mode)) ThrowErrno(EISDIR);
    if (!S_ISREG(info.st_mode))
        throw EFileCause(MIRETAN_PHRASE("FileCauses", "это не обычный файл"));
    const Words tooLarge =
        Words::Of(MIRETAN_PHRASE("FileCauses", "файл больше %1"), SizeText(limit));
    if (static_cast<unsigned long long>(info.st_size) > limit) throw EFileTooLarge(tooLarge);
    // The file may grow between fstat and read: one byte over the limit is enough to tell.
    std::string bytes = ReadUpTo(fd.Get(), limit < kNoSizeLimit ? limit + 1 : limit);
    if (bytes.size() > limit) throw EFileTooLarge(tooLarge);
    return bytes;
}

}  // namespace miretan::platform
