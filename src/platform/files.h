// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file operations of the workbook export, with UTF-8 paths on every system.

#include <optional>
#include <string>
#include <vector>

namespace miretan::platform {

// Why a file operation failed.
struct FileFailure {
    int error = 0;          // the errno value; Windows' codes are given their nearest one
    bool heldOpen = false;  // another program holds the file open (Windows' sharing violation)
    std::string detail;     // the system's code, as digits, when it has no errno equivalent
};
using FileResult = std::optional<FileFailure>;  // empty when the operation succeeded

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

// Creates an empty file that did not exist (else a failure with EEXIST), not inherited by child
// processes, with the given permission bits or those the umask gives a new file.
FileResult CreateExclusiveFile(const std::string& path, std::optional<unsigned> permissions);

FileResult RemoveFile(const std::string& path);

// Flushes the file's bytes to the disk and reads back what the disk holds.
FileResult SyncAndReadFile(const std::string& path, std::vector<unsigned char>& bytes);

// Puts `from` in the place of `to` in one step, replacing a file there; within one folder.
FileResult MoveOverFile(const std::string& from, const std::string& to);

}  // namespace miretan::platform
