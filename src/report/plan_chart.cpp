// SPDX-License-Identifier: GPL-3.0-or-later
// The plan chart's series, their figures and their tooltips.

#include "report/plan_chart.h"

#include <QCoreApplication>

#include "report/plan_text.h"

namespace miretan {

QString ChartSeriesName(ChartSeries series) {
    switch (series) {
        case ChartSeries::CumulativeIncome:
            return QCoreApplication::translate("PlanChart", "Нарастающий доход");
        case ChartSeries::BreakEven:
            return QCoreApplication::translate("PlanChart", "Окупаемость");
        // The cast carries the enumerator's number over, so Motivation to Income must keep the
        // same numbers as their money rows; a reordered enum would bring up another row's label
        // here and another row's figure in ChartFigure.
        default:
            return PlanText(std::string(MoneyRowLabel(static_cast<MoneyRow>(series))));
    }
}

const MoneyFigure& ChartFigure(const PlanFigures& figures, ChartSeries series, int month) {
    switch (series) {
        case ChartSeries::CumulativeIncome:
            // Months count from 1 and the list from 0: month 3 reads entry 2, and month 0 is out
            // of range.
            return figures.cumulativeIncome[month - 1];
        case ChartSeries::BreakEven: {
            // Static because the function returns a reference: a plain local would be gone before
            // the caller read it.
            static const MoneyFigure kNone;
            return figures.breakEvenMonth ? figures.cumulativeIncome[*figures.breakEvenMonth - 1]
                                          : kNone;
        }
        default:
            return figures.At(static_cast<MoneyRow>(series), month);
    }
}

QString ChartTooltip(const PlanFigures& figures, ChartSeries series, int month) {
    if (series == ChartSeries::BreakEven) {
        if (!figures.breakEvenMonth) return ChartSeriesName(series);
        // The mark has one place on the chart, so its tooltip names the break-even month whatever
        // month was passed in.
        month = *figures.breakEvenMonth;
    }
    QString tip = ChartSeriesName(series) + QStringLiteral(", ") + MonthName(month);
    const std::string& text = ChartFigure(figures, series, month).text;
    if (!text.empty()) tip += QStringLiteral(": ") + QString::fromStdString(text);
    return tip;
}

}  // namespace miretan
