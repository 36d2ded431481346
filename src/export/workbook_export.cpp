// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/workbook_export.h"

#include "export/archive_check.h"
#include "export/export_cause.h"
#include "export/pending_file.h"
#include "export/sheet_writer.h"
#include "model/quoted_text.h"
#include "platform/atomic_file.h"
#include "platform/interrupt_cleanup.h"
#include "platform/stage_folder.h"
#include "platform/stale_stages.h"

namespace miretan {

using exporting::ExportCause;

void ExportTableToWorkbook(const CellTable& table, const std::string& targetPath,
                           const WorkbookChart& chart) {
    try {
        const platform::WriteDestination destination = platform::CheckWriteDestination(targetPath);
        const platform::InterruptCleanup interrupts;
        platform::RemoveStaleStages(destination.folder);
        // The workbook and libxlsxwriter's parts are written in one locked folder beside the
        // target, not in TMPDIR: if they do not fit, the check below sees it, and whatever an
        // interruption leaves is one folder that the next export recognises and removes.
        const platform::StageFolder stage(destination.folder);
        exporting::PendingFile pending(stage.Path(), destination.target,
                                       destination.keepPermissions);
        exporting::WriteWorkbook(table, pending.Path(), stage.Path(), chart);
        if (const auto problem = exporting::WorkbookProblem(pending.SyncAndRead()))
            throw ExportCause(
                Words::Of(MIRETAN_PHRASE(
                              "FileCauses",
                              "записанная книга неполна (%1), возможно, на диске не хватило места"),
                          *problem));
        pending.Commit();
    } catch (const ExportCause& cause) {
        throw EExportError(Words::Of(MIRETAN_PHRASE("FileMessages", "Файл \"%1\" не сохранён: %2"),
                                     QuoteUserText(targetPath), cause.GetWords()));
    } catch (const std::bad_alloc&) {
        throw EExportError(Words::Of(MIRETAN_PHRASE("FileMessages", "Файл \"%1\" не сохранён: %2"),
                                     QuoteUserText(targetPath),
                                     Words(MIRETAN_PHRASE("FileCauses", "не хватает памяти"))));
    }
}

}  // namespace miretan
