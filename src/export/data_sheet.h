// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet "Данные": the table's rows again, every count and amount as a number, so that a
// spreadsheet can sum and plot them, with native charts of the rows the caller names under it.

#include <xlsxwriter.h>

#include <optional>
#include <string>

#include "model/cell_table.h"
#include "model/workbook_chart.h"

namespace miretan::exporting {

// How a cell's text goes into "Данные": an integer text ("-12") as a number in format "0", a
// text with two decimals after a comma ("-12,50") as a number in format "0.00", anything else as
// the text itself.
struct DataCell {
    enum class Kind { Integer, Amount, Text } kind;
    double number = 0;
};
DataCell ClassifyCell(const std::string& text);

// Throws EExportCause when libxlsxwriter reports a failure.
void WriteDataSheet(lxw_workbook* workbook, const CellTable& table, const WorkbookChart& chart);

}  // namespace miretan::exporting
