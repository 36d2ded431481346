// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stage_removal.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace miretan::platform {
namespace {

constexpr char Prefix[] = ".~miretan-";
constexpr char Suffix[] = ".tmp";
constexpr size_t RandomLength = 10;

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

bool IsStageName(const char* name) {
    const size_t prefix = sizeof Prefix - 1;
    const size_t suffix = sizeof Suffix - 1;
    if (std::strlen(name) != prefix + RandomLength + suffix) return false;
    if (std::strncmp(name, Prefix, prefix) != 0) return false;
    for (size_t i = prefix; i < prefix + RandomLength; ++i)
        if (!((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= '0' && name[i] <= '9')))
            return false;
    return std::strcmp(name + prefix + RandomLength, Suffix) == 0;
}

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

void RemoveStage(int parentFd, const char* name) {
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    EmptyFolder(fd);
    ::close(fd);
    ::unlinkat(parentFd, name, AT_REMOVEDIR);
}

}  // namespace miretan::platform
