// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary of a run as lines of a label and a text, for the report and the window. Each text
// is SummarizePlan's, formatted as the table formats amounts.

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "calc/plan_figures.h"

namespace miretan {

struct SummaryLine {
    QString label;  // «Общий доход за 12 мес.»
    QString text;   // «48622,68»; "" where there is nothing to say
};

// The break-even caption first (its text is the whole caption after the colon), then the total
// income, the last month's income and the effective rate (that income in percent of the month's
// personal-group turnover).
std::vector<SummaryLine> SummaryLines(const PlanSummary& summary);

// «Общий доход за 12 мес.: 48622,68», as the report and the chart page show a line.
QString SummaryLineText(const SummaryLine& line);

// The month a stopped run stopped in: the first one it did not complete, within the layout's.
int StoppedMonth(const PlanFigures& figures);

// «Расчет остановлен в 3-м месяце: message», as the chart page and the report say where a run
// stopped and why.
QString StoppedRunText(int month, const std::string& message);

}  // namespace miretan
