// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/wide_text.h"
#include "platform/windows_failure.h"
#include "platform/windows_handle.h"

namespace miretan::platform {

// Windows' codes in the terms the export words its causes in.
EFileFailure FailureOfWindowsCode(unsigned long code) {
    EFileFailure failure;
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            failure.error = ENOENT;
            break;
        case ERROR_DIRECTORY:
            failure.error = ENOTDIR;
            break;
        case ERROR_ACCESS_DENIED:
            failure.error = EACCES;
            break;
        case ERROR_WRITE_PROTECT:
            failure.error = EROFS;
            break;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            failure.heldOpen = true;
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            failure.error = ENOSPC;
            break;
        case ERROR_FILE_TOO_LARGE:
            failure.error = EFBIG;
            break;
        case ERROR_FILENAME_EXCED_RANGE:
            failure.error = ENAMETOOLONG;
            break;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            failure.error = EEXIST;
            break;
        case ERROR_CRC:
        case ERROR_SEEK:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_GEN_FAILURE:
        case ERROR_IO_DEVICE:
            failure.error = EIO;
            break;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            failure.error = ENOMEM;
            break;
        default:
            // The system's own words would be in the system's language, often English.
            failure.detail = std::to_string(code);
    }
    return failure;
}

EFileFailure LastWindowsFailure() { return FailureOfWindowsCode(GetLastError()); }

FileResult QueryPath(const std::string& path, PathStatus& status) {
    status = PathStatus{};
    const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return std::nullopt;
        return FailureOfWindowsCode(code);
    }
    status.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory
                  : (attributes & FILE_ATTRIBUTE_DEVICE)  ? PathKind::Other
                                                          : PathKind::Regular;
    status.writable = (attributes & FILE_ATTRIBUTE_READONLY) == 0;
    status.permissions = status.writable ? 0666 : 0444;
    return std::nullopt;
}

// A folder's read-only attribute does not stop files being made in it; what the access rules
// refuse, the creation of the temporary file reports.
FileResult CheckFolderWritable(const std::string&) { return std::nullopt; }

// rename() does not replace an existing file here; write-through returns after the move is on
// the disk. A file another program holds open (a spreadsheet, most often) cannot be replaced
// either, but Windows says only "access denied"; opening it for deletion, sharing everything,
// tells the two apart.
FileResult MoveOverFile(const std::string& from, const std::string& to) {
    const std::wstring target = WideFromUtf8(to);
    if (MoveFileExW(WideFromUtf8(from).c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return std::nullopt;
    const EFileFailure failure = LastWindowsFailure();
    if (failure.error != EACCES) return failure;
    Handle probe(CreateFileW(target.c_str(), DELETE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!probe.Valid() && GetLastError() == ERROR_SHARING_VIOLATION)
        return FailureOfWindowsCode(ERROR_SHARING_VIOLATION);
    return failure;
}

}  // namespace miretan::platform
