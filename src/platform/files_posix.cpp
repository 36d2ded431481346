// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/file_descriptor.h"
#include "platform/files.h"

namespace miretan::platform {
namespace {

EFileFailure Errno(int error) {
    EFileFailure failure;
    failure.error = error;
    return failure;
}

}  // namespace

FileResult QueryPath(const std::string& path, PathStatus& status) {
    status = PathStatus{};
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return Errno(errno);
    }
    status.kind = S_ISDIR(info.st_mode)   ? PathKind::Directory
                  : S_ISREG(info.st_mode) ? PathKind::Regular
                                          : PathKind::Other;
    status.writable = ::access(path.c_str(), W_OK) == 0;
    status.permissions = info.st_mode & 07777;
    return std::nullopt;
}

FileResult CheckFolderWritable(const std::string& folder) {
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return Errno(errno);
    return std::nullopt;
}

FileResult CreateExclusiveFile(const std::string& path, std::optional<unsigned> permissions) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.Get() < 0) return Errno(errno);
    if ((permissions && ::fchmod(fd.Get(), static_cast<mode_t>(*permissions)) != 0) ||
        fd.Close() != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        return Errno(error);
    }
    return std::nullopt;
}

FileResult RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return Errno(errno);
    return std::nullopt;
}

FileResult SyncAndReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0) return Errno(errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return Errno(errno);
    bytes.assign(static_cast<size_t>(info.st_size), 0);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Errno(errno);
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    return std::nullopt;
}

FileResult MoveOverFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return Errno(errno);
    return std::nullopt;
}

}  // namespace miretan::platform
