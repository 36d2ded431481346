// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's income chart, its tooltips and its image files.

#include "report/plan_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <utility>

#include "report/atomic_file.h"
#include "report/chart_render.h"

namespace miretan {
namespace {

constexpr const char* kSeriesProperty = "miretanChartSeries";

// Earnings in warm-to-cool order, the expenses red, the income dark, the cumulative income blue.
constexpr std::array<QRgb, kChartSeriesCount> kColors = {
    0x8fbc5a, 0x4f9a94, 0xf2b134, 0xe07b39, 0xa36bb5,
    0x6c8ebf, 0xc8423c, 0x202020, 0x1f5fbf, 0x000000,
};

void Tag(QObject* object, ChartSeries series) {
    object->setProperty(kSeriesProperty, static_cast<int>(series));
}

QLineSeries* Line(const PlanFigures& figures, ChartSeries series) {
    auto* line = new QLineSeries;
    line->setName(ChartSeriesName(series));
    Tag(line, series);
    QPen pen(QColor::fromRgb(kColors[static_cast<int>(series)]));
    pen.setWidthF(2.5);
    line->setPen(pen);
    line->setPointsVisible(true);
    for (int month = 1; month <= figures.completedMonths; ++month)
        line->append(month - 1, static_cast<double>(ChartFigure(figures, series, month).value));
    return line;
}

// The axis' range holds every column (positive and negative parts stacked apart) and point.
std::pair<double, double> AmountRange(const PlanFigures& figures) {
    double low = 0;
    double high = 0;
    for (int month = 1; month <= figures.completedMonths; ++month) {
        double above = 0;
        double below = 0;
        for (int s = 0; s < kChartBarSetCount; ++s) {
            const auto value =
                static_cast<double>(ChartFigure(figures, static_cast<ChartSeries>(s), month).value);
            (value < 0 ? below : above) += value;
        }
        for (const ChartSeries line : {ChartSeries::Income, ChartSeries::CumulativeIncome}) {
            const auto value = static_cast<double>(ChartFigure(figures, line, month).value);
            above = std::max(above, value);
            below = std::min(below, value);
        }
        low = std::min(low, below);
        high = std::max(high, above);
    }
    if (low == high) high = 1;  // an empty chart still gets an axis
    return {low, high};
}

}  // namespace

QString ChartSeriesName(ChartSeries series) {
    switch (series) {
        case ChartSeries::CumulativeIncome:
            return QStringLiteral("Нарастающий доход");
        case ChartSeries::BreakEven:
            return QStringLiteral("Окупаемость");
        default:
            return QString::fromUtf8(MoneyRowLabel(static_cast<MoneyRow>(series)));
    }
}

const MoneyFigure& ChartFigure(const PlanFigures& figures, ChartSeries series, int month) {
    switch (series) {
        case ChartSeries::CumulativeIncome:
            return figures.cumulativeIncome[month - 1];
        case ChartSeries::BreakEven: {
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
        month = *figures.breakEvenMonth;
    }
    QString tip = ChartSeriesName(series) + QStringLiteral(", ") + QString::number(month) +
                  QStringLiteral("-й месяц");
    const std::string& text = ChartFigure(figures, series, month).text;
    if (!text.empty()) tip += QStringLiteral(": ") + QString::fromStdString(text);
    return tip;
}

std::optional<ChartSeries> ChartSeriesOf(const QObject* seriesOrBarSet) {
    if (!seriesOrBarSet) return std::nullopt;
    const QVariant value = seriesOrBarSet->property(kSeriesProperty);
    if (!value.isValid()) return std::nullopt;
    return static_cast<ChartSeries>(value.toInt());
}

QChart* BuildPlanChart(const PlanFigures& figures) {
    auto* chart = new QChart;
    chart->setTitle(QString::fromStdString(BreakEvenCaption(SummarizePlan(figures))));
    // The value axis prints its labels through the chart's locale: a decimal comma and, as in
    // the table, no thousands separator.
    QLocale russian(QLocale::Russian, QLocale::Russia);
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(russian);
    chart->setLocalizeNumbers(true);
    // At the right the legend has room for the rows' whole labels.
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);

    QStringList months;
    for (int month = 1; month <= figures.completedMonths; ++month) months << QString::number(month);
    auto* monthAxis = new QBarCategoryAxis;
    monthAxis->append(months);
    monthAxis->setTitleText(QStringLiteral("Месяц"));
    auto* amountAxis = new QValueAxis;
    amountAxis->setTitleText(QStringLiteral("Сумма"));
    amountAxis->setLabelFormat(QStringLiteral("%.2f"));
    chart->addAxis(monthAxis, Qt::AlignBottom);
    chart->addAxis(amountAxis, Qt::AlignLeft);

    // The expenses are negative, so a stacked column draws them below zero.
    auto* columns = new QStackedBarSeries;
    for (int s = 0; s < kChartBarSetCount; ++s) {
        const auto series = static_cast<ChartSeries>(s);
        auto* set = new QBarSet(ChartSeriesName(series));
        Tag(set, series);
        set->setColor(QColor::fromRgb(kColors[s]));
        set->setBorderColor(QColor::fromRgb(kColors[s]).darker(130));
        for (int month = 1; month <= figures.completedMonths; ++month)
            set->append(static_cast<double>(ChartFigure(figures, series, month).value));
        columns->append(set);
    }
    Tag(columns, ChartSeries::Motivation);
    columns->setBarWidth(0.6);

    QList<QAbstractSeries*> all{columns, Line(figures, ChartSeries::Income),
                                Line(figures, ChartSeries::CumulativeIncome)};
    if (figures.breakEvenMonth) {
        auto* marker = new QScatterSeries;
        marker->setName(ChartSeriesName(ChartSeries::BreakEven));
        Tag(marker, ChartSeries::BreakEven);
        marker->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        marker->setMarkerSize(14);
        marker->setColor(QColor::fromRgb(kColors[static_cast<int>(ChartSeries::BreakEven)]));
        marker->append(*figures.breakEvenMonth - 1,
                       static_cast<double>(ChartFigure(figures, ChartSeries::BreakEven, 1).value));
        all << marker;
    }
    for (QAbstractSeries* series : all) {
        chart->addSeries(series);
        series->attachAxis(monthAxis);
        series->attachAxis(amountAxis);
    }
    const auto [low, high] = AmountRange(figures);
    amountAxis->setRange(low, high);
    amountAxis->applyNiceNumbers();
    return chart;
}

QString SaveChartImage(QChart* chart, const QString& path, QSize size) {
    const QString suffix = path.section(QLatin1Char('.'), -1).toLower();
    const bool svg = suffix == QStringLiteral("svg");
    if (!svg && suffix != QStringLiteral("png"))
        return NotSavedMessage(path, QStringLiteral("график сохраняется только как PNG или SVG"));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QRectF target(QPointF(0, 0), size);
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(target);
        generator.setTitle(chart->title());
        QPainter painter(&generator);
        RenderChart(chart, &painter, target, size);
    } else {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            RenderChart(chart, &painter, target, size);
        }
        if (!image.save(&buffer, "PNG"))
            return NotSavedMessage(path, QStringLiteral("не удалось закодировать PNG"));
    }
    const QString cause = WriteFileAtomically(path, bytes, [svg](const QByteArray& written) {
        const bool whole =
            svg ? written.trimmed().endsWith("</svg>")
                : written.startsWith("\x89PNG") && written.endsWith("\xae\x42\x60\x82");
        return whole ? QString() : QStringLiteral("записанный файл неполон");
    });
    return cause.isEmpty() ? QString() : NotSavedMessage(path, cause);
}

}  // namespace miretan
