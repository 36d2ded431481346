#include "export/workbook_export.h"

#include <cerrno>
#include <filesystem>
#include <optional>

#include "export/archive_check.h"
#include "export/export_cause.h"
#include "export/interrupt_cleanup.h"
#include "export/pending_file.h"
#include "export/sheet_writer.h"
#include "export/stage_folder.h"
#include "export/stale_stages.h"
#include "model/quoted_text.h"
#include "platform/files.h"

namespace miretan {
namespace {

using exporting::CauseOfErrno;
using exporting::CauseOfFailure;
using exporting::ExportCause;
using platform::PathKind;

// std::filesystem reads a narrow string in the ANSI code page on Windows; ours are UTF-8.
std::filesystem::path PathOfUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

void Check(const platform::FileResult& result) {
    if (result) throw ExportCause(CauseOfFailure(*result));
}

struct Destination {
    std::string target;  // a symbolic link is followed: the file it points to is replaced
    std::string folder;
    std::optional<mode_t> existingMode;
};

// Checks before anything is written, so the common failures get their own words.
Destination CheckDestination(const std::string& targetPath) {
    if (targetPath.empty()) throw ExportCause("имя файла не задано");
    // Followed by hand, so that a link to a file not yet there is followed too.
    std::filesystem::path target = PathOfUtf8(targetPath);
    std::error_code notALink;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, notALink); ++hops) {
        const auto link = std::filesystem::read_symlink(target, notALink);
        if (notALink) break;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    Destination destination;
    destination.target = Utf8OfPath(target);
    destination.folder = target.has_parent_path() ? Utf8OfPath(target.parent_path()) : ".";

    platform::PathStatus folder;
    Check(platform::QueryPath(destination.folder, folder));
    if (folder.kind == PathKind::Missing) throw ExportCause(CauseOfErrno(ENOENT));
    if (folder.kind != PathKind::Directory) throw ExportCause(CauseOfErrno(ENOTDIR));
    Check(platform::CheckFolderWritable(destination.folder));

    platform::PathStatus existing;
    Check(platform::QueryPath(destination.target, existing));
    switch (existing.kind) {
        case PathKind::Missing:
            break;
        case PathKind::Directory:
            throw ExportCause(CauseOfErrno(EISDIR));
        case PathKind::Other:
            throw ExportCause("на месте файла находится не обычный файл");
        case PathKind::Regular:
            if (!existing.writable) throw ExportCause("файл защищён от записи");
            destination.existingMode = static_cast<mode_t>(existing.permissions);
            break;
    }
    return destination;
}

}  // namespace

void ExportTableToWorkbook(const CellTable& table, const std::string& targetPath,
                           const WorkbookChart& chart) {
    try {
        const Destination destination = CheckDestination(targetPath);
        const exporting::InterruptCleanup interrupts;
        exporting::RemoveStaleStages(destination.folder);
        // The workbook and libxlsxwriter's parts are written in one locked folder beside the
        // target, not in TMPDIR: if they do not fit, the check below sees it, and whatever an
        // interruption leaves is one folder that the next export recognises and removes.
        const exporting::StageFolder stage(destination.folder);
        exporting::PendingFile pending(stage.Path(), destination.target, destination.existingMode);
        exporting::WriteWorkbook(table, pending.Path(), stage.Path(), chart);
        const std::string problem = exporting::FindWorkbookProblem(pending.SyncAndRead());
        if (!problem.empty())
            throw ExportCause("записанная книга неполна (" + problem +
                              "), возможно, на диске не хватило места");
        pending.Commit();
    } catch (const ExportCause& cause) {
        throw EExportError("Файл \"" + QuoteUserText(targetPath) +
                           "\" не сохранён: " + cause.what());
    } catch (const std::bad_alloc&) {
        throw EExportError("Файл \"" + QuoteUserText(targetPath) +
                           "\" не сохранён: не хватает памяти");
    }
}

}  // namespace miretan
