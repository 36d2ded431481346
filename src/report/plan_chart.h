// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The income chart of a plan run, built from the figures read back from the plan table: stacked
// columns of the earnings with the expenses below zero, a line of the income, a line of the
// cumulative income, and the break-even month marked and named in the caption. Nothing here
// computes a plan: every value is a MoneyFigure of the table, every tooltip its text.
// The chart's geometry is chart_model.h, its drawing chart_painter.h.

#include <QSize>
#include <QString>

#include "calc/plan_figures.h"

namespace miretan {

// The chart's series in the order of the legend. The first seven are stacked in each month's
// column; Income and CumulativeIncome are lines; BreakEven marks the break-even month's point
// of the cumulative income (present only when the month is reached). After a comparison, the
// compared plan's income line (comparison_line.h) follows them all.
enum class ChartSeries {
    Motivation,
    Discount,
    StartPremium,
    GroupPremium,
    DepthPremium,
    LeaderBonus,
    Expenses,
    Income,
    CumulativeIncome,
    BreakEven,
};
inline constexpr int kChartSeriesCount = 10;
inline constexpr int kChartBarSetCount = 7;  // Motivation .. Expenses

// The series' name in the legend: the money row's label, «Нарастающий доход», «Окупаемость».
QString ChartSeriesName(ChartSeries series);

// The figure a series shows at `month` (1..completedMonths): a money row's figure, the
// cumulative income, and for BreakEven the cumulative income of the break-even month.
const MoneyFigure& ChartFigure(const PlanFigures& figures, ChartSeries series, int month);

// «ОС, 3-й месяц: 12,34» with the amount exactly as the table shows it; without ": …" where
// the table has no figure (a premium row in its first months).
QString ChartTooltip(const PlanFigures& figures, ChartSeries series, int month);

}  // namespace miretan
