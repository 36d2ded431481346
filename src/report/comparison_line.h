// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second plan's income on the income chart of the first: after a comparison the chart shows
// the compared plan's «Общий доход лидера» beside the plan's own, as a dashed line. The figures
// are the compared plan's run read back from its table, exactly as that table shows them.
// The chart model (chart_model.h) lengthens its month axis to the compared plan's completed
// months and widens its amount axis to hold the line's points.

#include <QString>

#include "calc/plan_figures.h"

namespace miretan {

// The line's name in the legend: «Общий доход лидера (B)».
QString ComparisonLineName();

// «Общий доход лидера (B), 3-й месяц: 12,34» with the compared plan's text; without ": …"
// where its table has no figure.
QString ComparisonLineTooltip(const PlanFigures& figuresB, const QString& name, int month);

}  // namespace miretan
