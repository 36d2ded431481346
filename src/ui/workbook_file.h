// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Экспорт»: the plan table as a workbook, written by the workbook module (export/
// workbook_module.h), which the window loads at the first export. The window itself links
// none of the workbook libraries; a module that is missing or cannot be loaded is an error
// the box shows, like any failed export.

#include <QString>

#include "model/cell_table.h"

namespace miretan {

// Writes `plan` to the workbook at `path`, the sheet «Данные» in the interface's language.
// Returns "" or the error box's text, which names the file and the cause.
QString WriteWorkbookFile(const CellTable& plan, const QString& path);

}  // namespace miretan
