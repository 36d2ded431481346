// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workbook's content, written with libxlsxwriter. It touches no file but `path` and the
// short-lived part files it keeps in `partsFolder` (unlinked as soon as they are opened).

#include <string>

#include "model/cell_table.h"
#include "model/workbook_chart.h"

namespace miretan::exporting {

// Throws EExportCause when libxlsxwriter reports a failure. Its success alone does not prove
// the file complete: with its part folder full it still reports success.
// The sheet "МП" holds the texts, the sheet "Данные" the numbers and `chart`.
void WriteWorkbook(const CellTable& table, const std::string& path, const std::string& partsFolder,
                   const WorkbookChart& chart = {});

}  // namespace miretan::exporting
