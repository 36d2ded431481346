#include "export/workbook_export.h"

#include <sys/stat.h>
#include <unistd.h>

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

namespace miretan {
namespace {

using exporting::CauseOfErrno;
using exporting::ExportCause;

struct Destination {
    std::string target;  // a symbolic link is followed: the file it points to is replaced
    std::string folder;
    std::optional<mode_t> existingMode;
};

// Checks before anything is written, so the common failures get their own words.
Destination CheckDestination(const std::string& targetPath) {
    if (targetPath.empty()) throw ExportCause("имя файла не задано");
    // Followed by hand, so that a link to a file not yet there is followed too.
    std::filesystem::path target(targetPath);
    std::error_code notALink;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, notALink); ++hops) {
        const auto link = std::filesystem::read_symlink(target, notALink);
        if (notALink) break;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    Destination destination;
    destination.target = target.string();
    destination.folder = target.has_parent_path() ? target.parent_path().string() : ".";

    struct stat info {};
    if (::stat(destination.folder.c_str(), &info) != 0) throw ExportCause(CauseOfErrno(errno));
    if (!S_ISDIR(info.st_mode)) throw ExportCause(CauseOfErrno(ENOTDIR));
    if (::access(destination.folder.c_str(), W_OK | X_OK) != 0)
        throw ExportCause(CauseOfErrno(errno));

    if (::stat(destination.target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) throw ExportCause(CauseOfErrno(EISDIR));
        if (!S_ISREG(info.st_mode)) throw ExportCause("на месте файла находится не обычный файл");
        if (::access(destination.target.c_str(), W_OK) != 0)
            throw ExportCause("файл защищён от записи");
        destination.existingMode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        throw ExportCause(CauseOfErrno(errno));
    }
    return destination;
}

}  // namespace

void ExportTableToWorkbook(const CellTable& table, const std::string& targetPath) {
    try {
        const Destination destination = CheckDestination(targetPath);
        const exporting::InterruptCleanup interrupts;
        exporting::RemoveStaleStages(destination.folder);
        // The workbook and libxlsxwriter's parts are written in one locked folder beside the
        // target, not in TMPDIR: if they do not fit, the check below sees it, and whatever an
        // interruption leaves is one folder that the next export recognises and removes.
        const exporting::StageFolder stage(destination.folder);
        exporting::PendingFile pending(stage.Path(), destination.target, destination.existingMode);
        exporting::WriteWorkbook(table, pending.Path(), stage.Path());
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
