// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files.h"

namespace miretan::platform {
namespace {

// Asks the system about paths and renames files, returning an empty result on success and the
// errno value otherwise. That value is read straight after the failed call, before another call
// can overwrite it.
EFileFailure Errno(int error) {
    EFileFailure failure;
    failure.error = error;
    return failure;
}

}  // namespace

FileResult QueryPath(const std::string& path, PathStatus& status) {
    status = PathStatus{};
    struct stat info {};
    // stat follows symbolic links, so a link to a folder is a Directory and a dangling link is
    // Missing.
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return Errno(errno);
    }
    status.kind = S_ISDIR(info.st_mode)   ? PathKind::Directory
                  : S_ISREG(info.st_mode) ? PathKind::Regular
                                          : PathKind::Other;
    status.writable = ::access(path.c_str(), W_OK) == 0;
    // Drops the file-type bits: 0100644 becomes 0644.
    status.permissions = info.st_mode & 07777;
    return std::nullopt;
}

FileResult CheckFolderWritable(const std::string& folder) {
    // Creating or renaming an entry needs both write and search permission on the folder.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return Errno(errno);
    return std::nullopt;
}

FileResult MoveOverFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return Errno(errno);
    return std::nullopt;
}

}  // namespace miretan::platform
