// SPDX-License-Identifier: GPL-3.0-or-later
// The compared plan's income line on the income chart.

#include "report/comparison_line.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

#include "report/plan_chart.h"

namespace miretan {
namespace {

constexpr const char* kComparisonProperty = "miretanComparisonLine";

// Grey and dashed: the same quantity as the dark income line, of the other plan.
constexpr QRgb kComparisonColor = 0x808080;

}  // namespace

QString ComparisonLineName() {
    return ChartSeriesName(ChartSeries::Income) + QStringLiteral(" (B)");
}

QLineSeries* AddComparisonIncomeLine(QChart* chart, const PlanFigures& figuresB,
                                     const QString& name) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->setProperty(kComparisonProperty, true);
    QPen pen(QColor::fromRgb(kComparisonColor));
    pen.setWidthF(2.5);
    pen.setStyle(Qt::DashLine);
    line->setPen(pen);
    line->setPointsVisible(true);
    double low = 0;
    double high = 0;
    for (int month = 1; month <= figuresB.completedMonths; ++month) {
        const auto value = static_cast<double>(figuresB.At(MoneyRow::Income, month).value);
        line->append(month - 1, value);
        low = std::min(low, value);
        high = std::max(high, value);
    }

    chart->addSeries(line);
    if (auto* months = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0))) {
        for (int month = months->count() + 1; month <= figuresB.completedMonths; ++month)
            months->append(QString::number(month));
        line->attachAxis(months);
    }
    if (auto* amounts = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0))) {
        // The plan's own range stays as it was when it already holds every point.
        if (low < amounts->min() || high > amounts->max()) {
            amounts->setRange(std::min(low, amounts->min()), std::max(high, amounts->max()));
            amounts->applyNiceNumbers();
        }
        line->attachAxis(amounts);
    }
    return line;
}

bool IsComparisonLine(const QObject* series) {
    return series && series->property(kComparisonProperty).toBool();
}

QString ComparisonLineTooltip(const PlanFigures& figuresB, const QString& name, int month) {
    QString tip = name + QStringLiteral(", ") + QString::number(month) + QStringLiteral("-й месяц");
    if (month >= 1 && month <= figuresB.completedMonths) {
        const std::string& text = figuresB.At(MoneyRow::Income, month).text;
        if (!text.empty()) tip += QStringLiteral(": ") + QString::fromStdString(text);
    }
    return tip;
}

}  // namespace miretan
