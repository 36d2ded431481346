// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workbook's content, written with libxlsxwriter. It touches no file but `path` and the
// short-lived part files it keeps in `partsFolder` (on POSIX unlinked as soon as they are
// created, on Windows deleted when closed).

#include <string>

#include "model/cell_table.h"
#include "model/workbook_chart.h"

namespace miretan::exporting {

// Throws EExportCause when libxlsxwriter reports a failure. Its success alone does not prove
// the file complete: with its part folder full it still reports success.
// The sheet "МП" holds the texts, the sheet "Данные" the numbers and `chart`.
void WriteWorkbook(const CellTable& table, const std::string& path, const std::string& partsFolder,
                   const WorkbookChart& chart = {});

// Whether `name` is what libxlsxwriter names a part file: "tmp." and ten characters of A-Z, a-z
// and 0-9. One is left only by a writer killed between its creation and its unlinking.
bool IsPartFileName(const char* name);

}  // namespace miretan::exporting
