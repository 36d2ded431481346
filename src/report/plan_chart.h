// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The income chart of a plan run, built from the figures read back from the plan table: stacked
// columns of the earnings with the expenses below zero, a line of the income, a line of the
// cumulative income, and the break-even month marked and named in the title. Nothing here
// computes a plan: every value is a MoneyFigure of the table, every tooltip its text.

#include <QSize>
#include <QString>
#include <optional>
#include <string>

#include "calc/plan_figures.h"

class QChart;
class QObject;

namespace miretan {

// The chart's series in the order of the legend. The first seven are the bar sets of one
// stacked column series (chart->series()[0]); Income and CumulativeIncome are line series
// (series()[1] and [2]); BreakEven is a scatter series with the one point of the break-even
// month (series()[3], present only when the month is reached).
// After a comparison, the compared plan's income line (comparison_line.h) follows them all,
// last in series().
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

// Which series a QBarSet or an XY series of a chart built here is (a property set on each).
std::optional<ChartSeries> ChartSeriesOf(const QObject* seriesOrBarSet);

// A new chart (the caller owns it) of the completed months; its title is BreakEvenCaption.
// Categories are the month numbers "1".."N"; an XY point's x is the month's index (month - 1).
QChart* BuildPlanChart(const PlanFigures& figures);

// Writes the chart at `size` pixels as PNG or SVG (chosen by the extension, case-insensitive;
// another extension is refused) to a temporary file beside `path`, renamed over it when
// complete. Returns "" or the error, which names the file and the cause; a failure keeps an
// existing file. The chart keeps its own size and scene.
QString SaveChartImage(QChart* chart, const QString& path, QSize size);

}  // namespace miretan
