// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workbook writer as a loadable module (platform/program_module.h): the window's «Экспорт»
// and the plan command's --xlsx load it, and with it libxlsxwriter, minizip, libcrypto and zlib,
// only when a workbook is written. Neither program links the export library itself.

#include <string>

#include "model/cell_table.h"
#include "model/workbook_chart.h"
#include "platform/words.h"

namespace miretan {

inline constexpr const char* kWorkbookModule = "miretan-plan-xlsx";
inline constexpr const char* kWorkbookEntry = "MiretanWriteWorkbook";

}  // namespace miretan

// Writes the table to the workbook at `path` (UTF-8) with ExportTableToWorkbook and `chart`.
// On failure returns false with the message in `error` as words, so that the window can word it
// in its language; ErrorBoxText of their Russian is the error box's text.
extern "C" bool MiretanWriteWorkbook(const miretan::CellTable& table, const char* path,
                                     const miretan::WorkbookChart& chart, miretan::Words& error);
