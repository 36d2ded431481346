#include "export/pending_file.h"

#include <cerrno>
#include <random>

#include "export/export_cause.h"
#include "platform/files.h"

namespace miretan::exporting {
namespace {

void Check(const platform::FileResult& result) {
    if (result) throw ExportCause(CauseOfFailure(*result));
}

std::string RandomSuffix() {
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, sizeof(Alphabet) - 2);
    std::string suffix(10, ' ');
    for (char& c : suffix) c = Alphabet[pick(device)];
    return suffix;
}

}  // namespace

PendingFile::PendingFile(const std::string& folder, const std::string& target,
                         std::optional<mode_t> keepMode)
    : folder_(folder), target_(target) {
    // Hidden and of fixed length, so a long target name cannot make it too long.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = folder_ + "/.miretan-" + RandomSuffix() + ".tmp";
        const std::optional<unsigned> permissions =
            keepMode ? std::optional<unsigned>(*keepMode) : std::nullopt;
        if (const auto failure = platform::CreateExclusiveFile(path, permissions)) {
            if (failure->error == EEXIST) continue;
            // The folder was there a moment ago: this is a folder such as /proc.
            if (failure->error == ENOENT) throw ExportCause("в этой папке нельзя создавать файлы");
            throw ExportCause(CauseOfFailure(*failure));
        }
        path_ = std::move(path);
        return;
    }
    throw ExportCause("не удалось подобрать имя временного файла");
}

PendingFile::~PendingFile() {
    if (!committed_) platform::RemoveFile(path_);
}

std::vector<unsigned char> PendingFile::SyncAndRead() const {
    std::vector<unsigned char> bytes;
    Check(platform::SyncAndReadFile(path_, bytes));
    return bytes;
}

void PendingFile::Commit() {
    Check(platform::MoveOverFile(path_, target_));
    // The folder is not synced: the workbook's own bytes are on disk before the rename, so
    // after a crash the folder holds either the old file or the whole new one.
    committed_ = true;
}

}  // namespace miretan::exporting
