// SPDX-License-Identifier: GPL-3.0-or-later
// The compared plan's income line on the income chart.

#include "report/comparison_line.h"

#include "report/plan_chart.h"
#include "report/plan_text.h"

namespace miretan {

// Builds the texts of the compared plan's income line: the income series' own name marked with
// (B), and a tooltip of name, month and figure.
QString ComparisonLineName() {
    return ChartSeriesName(ChartSeries::Income) + QStringLiteral(" (B)");
}

QString ComparisonLineTooltip(const PlanFigures& figuresB, const QString& name, int month) {
    QString tip = name + QStringLiteral(", ") + MonthName(month);
    // Months count from 1; the range is checked first, so At is asked only for completed months.
    if (month >= 1 && month <= figuresB.completedMonths) {
        const std::string& text = figuresB.At(MoneyRow::Income, month).text;
        if (!text.empty()) tip += QStringLiteral(": ") + QString::fromStdString(text);
    }
    return tip;
}

}  // namespace miretan
