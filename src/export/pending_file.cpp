// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/pending_file.h"

#include <cerrno>

#include "export/export_cause.h"
#include "platform/files.h"
#include "platform/random_name.h"

namespace miretan::exporting {
namespace {

using platform::ThrowIfFailed;

}  // namespace

PendingFile::PendingFile(const std::string& folder, const std::string& target,
                         std::optional<unsigned> keepPermissions)
    : folder_(folder), target_(target) {
    // Hidden and of fixed length, so a long target name cannot make it too long.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = folder_ + "/.miretan-" + platform::RandomNamePart() + ".tmp";
        if (const auto failure = platform::CreateExclusiveFile(path, keepPermissions)) {
            if (failure->error == EEXIST) continue;
            // The folder was there a moment ago: this is a folder such as /proc.
            if (failure->error == ENOENT)
                throw ExportCause(
                    MIRETAN_PHRASE("FileCauses", "в этой папке нельзя создавать файлы"));
            throw ExportCause(CauseOfFailure(*failure));
        }
        path_ = std::move(path);
        return;
    }
    throw ExportCause(MIRETAN_PHRASE("FileCauses", "не удалось подобрать имя временного файла"));
}

PendingFile::~PendingFile() {
    if (!committed_) platform::RemoveFile(path_);
}

std::vector<unsigned char> PendingFile::SyncAndRead() const {
    std::vector<unsigned char> bytes;
    ThrowIfFailed(platform::SyncAndReadFile(path_, bytes));
    return bytes;
}

void PendingFile::Commit() {
    ThrowIfFailed(platform::MoveOverFile(path_, target_));
    // The folder is not synced: the workbook's own bytes are on disk before the rename, so
    // after a crash the folder holds either the old file or the whole new one.
    committed_ = true;
}

}  // namespace miretan::exporting
