// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workbook export: one table in, one .xlsx file out. The first sheet "МП" holds every cell
// text of the table as text, at row r + 1 and column c + 1; columns A to EE carry the text format
// "@", column A is 30 wide and bold, the other columns of the table 15, and A1 to M1 are bold.
// The second sheet "Данные" holds the same cells with every count and amount as a number
// (formats "0" and "0.00"), and under them native charts of the rows the caller names.
//
// Nothing is lost: the workbook is written beside the target under a locked temporary name
// (platform/pending_write.h), synced, read back and checked, and only then renamed over the
// target. A failed export leaves an existing file as it was and no temporary file behind; one
// killed outright leaves at most its temporary file and a part file of libxlsxwriter, which the
// next write into that folder removes (platform/stale_temporaries.h).

#include <stdexcept>
#include <string>

#include "model/cell_table.h"
#include "model/workbook_chart.h"
#include "platform/words.h"

namespace miretan {

// A workbook that could not be saved. The message names the file and the cause, for the
// error box (without its closing full stop, which ErrorBoxText adds).
class EExportError : public EWordedError {
public:
    using EWordedError::EWordedError;
};

// Reads the table only. Replaces an existing file without asking; throws EExportError.
// A plan table's caller passes PlanWorkbookChart() (calc/plan_workbook_chart.h).
void ExportTableToWorkbook(const CellTable& table, const std::string& targetPath,
                           const WorkbookChart& chart = {});

}  // namespace miretan
