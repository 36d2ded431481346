// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/workbook_export.h"

#include "export/archive_check.h"
#include "export/export_cause.h"
#include "export/sheet_writer.h"
#include "model/quoted_text.h"
#include "platform/atomic_file.h"
#include "platform/interrupt_cleanup.h"
#include "platform/pending_write.h"
#include "platform/stale_temporaries.h"

namespace miretan {

using exporting::EExportCause;

void ExportTableToWorkbook(const CellTable& table, const std::string& targetPath,
                           const WorkbookChart& chart) {
    try {
        const platform::WriteDestination destination = platform::CheckWriteDestination(targetPath);
        const platform::InterruptCleanup interrupts;
        platform::RemoveStaleTemporaries(destination.folder, exporting::IsPartFileName);
        // The workbook is written beside the target under a locked temporary name, as every
        // file of the program is, and libxlsxwriter's parts in the same folder, not in TMPDIR:
        // if they do not fit, the check below sees it.
        platform::PendingWrite pending(destination);
        {
            // A caught signal waits until libxlsxwriter has unlinked its last part (it creates
            // and unlinks each by name), then removes the pending workbook.
            const platform::InterruptsDeferred deferred;
            exporting::WriteWorkbook(table, pending.PathForWriter(), destination.folder, chart);
        }
        const std::string written = pending.SyncAndRead(platform::kNoSizeLimit);
        if (const auto problem = exporting::WorkbookProblem(
                {reinterpret_cast<const unsigned char*>(written.data()), written.size()}))
            throw EExportCause(
                Words::Of(MIRETAN_PHRASE(
                              "FileCauses",
                              "записанная книга неполна (%1), возможно, на диске не хватило места"),
                          *problem));
        pending.Commit();
    } catch (const EExportCause& cause) {
        throw EExportError(Words::Of(MIRETAN_PHRASE("FileMessages", "Файл \"%1\" не сохранён: %2"),
                                     QuoteUserText(targetPath), cause.GetWords()));
    } catch (const std::bad_alloc&) {
        throw EExportError(Words::Of(MIRETAN_PHRASE("FileMessages", "Файл \"%1\" не сохранён: %2"),
                                     QuoteUserText(targetPath),
                                     Words(MIRETAN_PHRASE("FileCauses", "не хватает памяти"))));
    }
}

}  // namespace miretan
