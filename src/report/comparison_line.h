// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second plan's income on the income chart of the first: after a comparison the chart shows
// the compared plan's «Общий доход лидера» beside the plan's own, as a dashed line. The figures
// are the compared plan's run read back from its table, exactly as that table shows them.
//
// The line is added after every series of BuildPlanChart, so it is the last of chart->series();
// the month axis is lengthened to the compared plan's completed months and the amount axis
// widened to hold its points.

#include <QString>

#include "calc/plan_figures.h"

class QChart;
class QLineSeries;
class QObject;

namespace miretan {

// The line's name in the legend: «Общий доход лидера (B)».
QString ComparisonLineName();

// Adds the compared plan's income over its completed months (a point's x is month - 1, as on
// the chart's own lines) to a chart built by BuildPlanChart; the chart owns the line.
QLineSeries* AddComparisonIncomeLine(QChart* chart, const PlanFigures& figuresB,
                                     const QString& name);

// Whether a series is a comparison line added here.
bool IsComparisonLine(const QObject* series);

// «Общий доход лидера (B), 3-й месяц: 12,34» with the compared plan's text; without ": …"
// where its table has no figure.
QString ComparisonLineTooltip(const PlanFigures& figuresB, const QString& name, int month);

}  // namespace miretan
