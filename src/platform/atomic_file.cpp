// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomic_file.h"

#include <cerrno>
#include <filesystem>

#include "platform/interrupt_cleanup.h"
#include "platform/pending_write.h"
#include "platform/read_back_fault.h"
#include "platform/stale_temporaries.h"

namespace miretan::platform {
namespace {

// std::filesystem reads a narrow string in the ANSI code page on Windows; ours are UTF-8.
std::filesystem::path PathOfUtf8(const std::string& text) {
    return {std::u8string(text.begin(), text.end())};
}

std::string Utf8OfPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Followed by hand, so that a link to a file not yet there is followed too.
std::filesystem::path FollowLinks(const std::string& path) {
    constexpr int kMaxHops = 40;  // as the kernel's own limit
    std::filesystem::path target = PathOfUtf8(path);
    for (int hops = 0; hops <= kMaxHops; ++hops) {
        std::error_code notALink;
        if (!std::filesystem::is_symlink(target, notALink)) return target;
        const auto link = std::filesystem::read_symlink(target, notALink);
        if (notALink) return target;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    throw EFileCause(CauseOfErrno(ELOOP));
}

}  // namespace

WriteDestination CheckWriteDestination(const std::string& path) {
    if (path.empty()) throw EFileCause(MIRETAN_PHRASE("FileCauses", "имя файла не задано"));
    const std::filesystem::path target = FollowLinks(path);
    WriteDestination destination;
    destination.target = Utf8OfPath(target);
    destination.folder = target.has_parent_path() ? Utf8OfPath(target.parent_path()) : ".";
    destination.name = Utf8OfPath(target.filename());
    if (destination.name.empty() || destination.name == "." || destination.name == "..")
        throw EFileCause(CauseOfErrno(EISDIR));

    PathStatus folder;
    ThrowIfFailed(QueryPath(destination.folder, folder));
    if (folder.kind == PathKind::Missing)
        throw EFileCause(MIRETAN_PHRASE("FileCauses", "папка не существует"));
    if (folder.kind != PathKind::Directory) throw EFileCause(CauseOfErrno(ENOTDIR));
    if (CheckFolderWritable(destination.folder))
        throw EFileCause(MIRETAN_PHRASE("FileCauses", "нет прав на запись в папку"));

    PathStatus existing;
    ThrowIfFailed(QueryPath(destination.target, existing));
    switch (existing.kind) {
        case PathKind::Missing:
            break;
        case PathKind::Directory:
            throw EFileCause(CauseOfErrno(EISDIR));
        case PathKind::Other:
            throw EFileCause(
                MIRETAN_PHRASE("FileCauses", "на месте файла находится не обычный файл"));
        case PathKind::Regular:
            if (!existing.writable)
                throw EFileCause(MIRETAN_PHRASE("FileCauses", "файл защищён от записи"));
            destination.keepPermissions = existing.permissions;
            break;
    }
    return destination;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, const WrittenCheck& check,
                         std::size_t limit) {
    if (bytes.size() > limit)
        throw EFileTooLarge(
            Words::Of(MIRETAN_PHRASE("FileCauses", "файл больше %1"), SizeText(limit)));
    const WriteDestination destination = CheckWriteDestination(path);
    const InterruptCleanup interrupts;
    RemoveStaleTemporaries(destination.folder);
    PendingWrite pending(destination);
    pending.Write(bytes);
    // One byte more than was written is enough to see that the disk holds more.
    std::string written = pending.SyncAndRead(bytes.size() + 1);
    ReadBackFault::Apply(written);
    if (written != bytes)
        throw EFileCause(MIRETAN_PHRASE(
            "FileCauses",
            "записанный файл при проверке отличается, возможно, на диске не хватило места"));
    if (check) check(written);
    // The folder is not synced: the file's bytes are on the disk before the rename, so after a
    // crash the folder holds either the old file or the whole new one.
    pending.Commit();
}

}  // namespace miretan::platform
