// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file operations the writers share, with UTF-8 paths on every system.

#include <optional>
#include <string>

namespace miretan::platform {

// Why a file operation failed.
struct EFileFailure {
    int error = 0;          // the errno value; Windows' codes are given their nearest one
    bool heldOpen = false;  // another program holds the file open (Windows' sharing violation)
    std::string detail;     // the system's code, as digits, when it has no errno equivalent
};
using FileResult = std::optional<EFileFailure>;  // empty when the operation succeeded

enum class PathKind { Missing, Directory, Regular, Other };

struct PathStatus {
    PathKind kind = PathKind::Missing;
    bool writable = false;     // this process may write the file (not the folder)
    unsigned permissions = 0;  // the permission bits; Windows has only the read-only attribute
};

// A missing path is a status, not a failure (a missing folder above it too).
FileResult QueryPath(const std::string& path, PathStatus& status);

// Whether this process may create and rename files in the folder, as far as the system says
// before trying.
FileResult CheckFolderWritable(const std::string& folder);

// Puts `from` in the place of `to` in one step, replacing a file there; within one folder.
FileResult MoveOverFile(const std::string& from, const std::string& to);

}  // namespace miretan::platform
