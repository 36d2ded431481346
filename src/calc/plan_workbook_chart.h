// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of a plan table's sheet "Данные": the earnings and the expenses as stacked columns,
// the leader's income as a line. The callers that hold a plan table (the window, the plan
// command) pass it to the export, which itself knows no plan.

#include "calc/plan_figures.h"
#include "model/workbook_chart.h"

namespace miretan {

inline WorkbookChart PlanWorkbookChart() {
    WorkbookChart chart;
    for (int r = 0; r <= static_cast<int>(MoneyRow::Expenses); ++r)
        chart.columnLabels.emplace_back(MoneyRowLabel(static_cast<MoneyRow>(r)));
    chart.lineLabels.emplace_back(MoneyRowLabel(MoneyRow::Income));
    chart.columnTitle = "Доходы и расходы по месяцам";
    chart.lineTitle = MoneyRowLabel(MoneyRow::Income);
    return chart;
}

}  // namespace miretan
