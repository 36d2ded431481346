// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which rows of the table the sheet "Данные" charts, by their label in column A. The export
// knows no plan: the caller says which rows are stacked as columns and which are drawn as a
// line. A label no row carries is left out; no rows, no chart.

#include <functional>
#include <string>
#include <vector>

namespace miretan {

struct WorkbookChart {
    std::vector<std::string> columnLabels;  // stacked columns, in this order
    std::vector<std::string> lineLabels;    // lines, in a chart of their own beside the columns
    std::string columnTitle;
    std::string lineTitle;
    // The sheet's own texts, the plan's Russian unless the caller shows another language: the
    // sheet's name, the axes' titles, and how a text cell (a row label) is shown, which is the
    // cell's own text when none is given. The rows are still found by the table's labels.
    std::string sheetName = "Данные";
    std::string monthAxis = "Месяц";
    std::string amountAxis = "Сумма";
    std::function<std::string(const std::string&)> shownText;
};

}  // namespace miretan
