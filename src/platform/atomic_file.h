// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one writer of whole files: plan files, the report, the chart's images. The export has
// libxlsxwriter write its workbook into the same kind of temporary file (pending_write.h), on
// the same destination checks and causes. Paths are UTF-8 on every system; failures throw
// EFileCause with a Russian cause (file_causes.h).

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_causes.h"

namespace miretan::platform {

// Looks at the bytes read back from the disk and throws EFileCause (or its own error) to refuse
// them.
using WrittenCheck = std::function<void(std::string_view written)>;

inline constexpr std::size_t kNoSizeLimit = std::numeric_limits<std::size_t>::max();

// Writes `bytes` to a temporary file beside the target, named after it (temporary_name.h),
// flushes it to the disk, reads it back, checks that the disk holds exactly those bytes and that
// `check` accepts them, then renames it over the target. A symbolic link is followed, so the file
// it points to is replaced (a loop of links is refused); an existing target keeps its permission
// bits. More bytes than `limit` are refused before anything is written (EFileTooLarge naming the
// limit). Any failure leaves the old target as it was and no temporary file. SIGINT, SIGTERM and
// SIGHUP remove the temporary file before they end the program; one that SIGKILL or a crash
// left, the next write into that folder removes.
void WriteFileAtomically(const std::string& path, std::string_view bytes, const WrittenCheck& check,
                         std::size_t limit = kNoSizeLimit);

// The whole file; EFileTooLarge when it holds more than `limit` bytes (found before it is read).
std::string ReadSmallFile(const std::string& path, std::size_t limit);

// Where a file is to be written, checked before anything is.
struct WriteDestination {
    std::string target;                       // the path with its symbolic links followed
    std::string folder;                       // the target's folder ("." for a bare name)
    std::string name;                         // the target's name in that folder
    std::optional<unsigned> keepPermissions;  // an existing target's permission bits
};

// Follows the links and checks the folder (there, a folder, writable) and what is at the target
// (nothing, or a regular file that may be written). Throws EFileCause.
WriteDestination CheckWriteDestination(const std::string& path);

}  // namespace miretan::platform
