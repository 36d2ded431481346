// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan command's workbook output, a loadable module (see output_module.h): only a run with
// --xlsx loads it, and with it libxlsxwriter, minizip, libcrypto and zlib.

#include <string>

#include "model/cell_table.h"

namespace miretan {

inline constexpr const char* kPlanXlsxModule = "miretan-plan-xlsx";
inline constexpr const char* kPlanXlsxEntry = "MiretanPlanWriteXlsx";

}  // namespace miretan

// Writes the plan table to the workbook at `path` (ExportTableToWorkbook with the plan's chart).
// On failure returns false with the error box's text in `error`.
extern "C" bool MiretanPlanWriteXlsx(const miretan::CellTable& table, const char* path,
                                     std::string& error);
