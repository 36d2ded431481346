// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stage_removal.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace miretan::platform {
namespace {

// The record getdents64 fills in (it has no public header).
struct DirectoryRecord {
    uint64_t inode;
    int64_t offset;
    unsigned short length;
    unsigned char type;
    char name[1];
};

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

void EmptyFolder(int folderFd) {
    // Unlinking while reading is safe: getdents64 goes on from where it was.
    alignas(DirectoryRecord) char buffer[4096];
    if (::lseek(folderFd, 0, SEEK_SET) < 0) return;
    while (true) {
        const long got = ::syscall(SYS_getdents64, folderFd, buffer, sizeof buffer);
        if (got <= 0) return;
        for (long at = 0; at < got;) {
            const auto* record = reinterpret_cast<const DirectoryRecord*>(buffer + at);
            if (!IsDotOrDotDot(record->name)) ::unlinkat(folderFd, record->name, 0);
            at += record->length;
        }
    }
}

}  // namespace miretan::platform
