// SPDX-License-Identifier: GPL-3.0-or-later
// The income chart's geometry at a size.

#include "report/chart_model.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>

#include "report/comparison_line.h"
#include "report/plan_text.h"

namespace miretan {
namespace {

// Earnings in warm-to-cool order, the expenses red, the income dark, the cumulative income blue.
constexpr std::array<QRgb, kChartSeriesCount> kColors = {
    0x8fbc5a, 0x4f9a94, 0xf2b134, 0xe07b39, 0xa36bb5,
    0x6c8ebf, 0xc8423c, 0x202020, 0x1f5fbf, 0x000000,
};
// Grey and dashed: the same quantity as the dark income line, of the other plan.
constexpr QRgb kComparisonColor = 0x808080;

constexpr double kMargin = 10;
constexpr double kGap = 6;
constexpr double kColumnShare = 0.6;       // of a month's width
constexpr double kPixelsPerTick = 48;      // the amount axis' wanted spacing
constexpr double kPointReach = 6;          // how near a line's point the mouse must come
constexpr double kBreakEvenMarkSide = 14;  // the break-even square
constexpr double kSwatchWidth = 22;

// A figure as a double the chart can draw (the plan's long doubles reach 1E4932).
double Value(const MoneyFigure& figure) {
    const long double bound = kLargestChartAmount;
    if (figure.value != figure.value) return 0;
    return static_cast<double>(std::clamp(figure.value, -bound, bound));
}

// Every column's parts stacked apart above and below zero, and every point.
std::pair<double, double> AmountRange(const PlanFigures& figures, const PlanFigures* comparison) {
    double low = 0;
    double high = 0;
    for (int month = 1; month <= figures.completedMonths; ++month) {
        double above = 0;
        double below = 0;
        for (int s = 0; s < kChartBarSetCount; ++s) {
            const double value = Value(ChartFigure(figures, static_cast<ChartSeries>(s), month));
            (value < 0 ? below : above) += value;
        }
        for (const ChartSeries line : {ChartSeries::Income, ChartSeries::CumulativeIncome}) {
            const double value = Value(ChartFigure(figures, line, month));
            above = std::max(above, value);
            below = std::min(below, value);
        }
        low = std::min(low, below);
        high = std::max(high, above);
    }
    if (comparison)
        for (int month = 1; month <= comparison->completedMonths; ++month) {
            const double value = Value(comparison->At(MoneyRow::Income, month));
            low = std::min(low, value);
            high = std::max(high, value);
        }
    return {low, high};
}

}  // namespace

ChartFonts ChartFontsFrom(const QFont& base) {
    ChartFonts fonts{base, base, base, base};
    fonts.caption.setPointSizeF(base.pointSizeF() * 1.3);
    fonts.caption.setBold(true);
    fonts.axis.setPointSizeF(base.pointSizeF() * 0.9);
    fonts.axisTitle.setBold(true);
    return fonts;
}

ChartFonts StandardChartFonts() {
    // Every property set, so that the window's application font does not fill any in: the
    // command, without that font, draws the same picture. The stretch is the window's own
    // (DejaVu Sans Condensed where fontconfig has it), whose font files and faces the window
    // has loaded already: showing the chart costs no second face of the same family.
    QFont base(QStringLiteral("DejaVu Sans"), 9, QFont::Normal, false);
    base.setStretch(90);
    base.setStyleStrategy(QFont::PreferDefault);
    base.setHintingPreference(QFont::PreferDefaultHinting);
    base.setKerning(true);
    base.setLetterSpacing(QFont::PercentageSpacing, 100);
    base.setWordSpacing(0);
    base.setCapitalization(QFont::MixedCase);
    base.setUnderline(false);
    base.setStrikeOut(false);
    base.setOverline(false);
    base.setFixedPitch(false);
    return ChartFontsFrom(base);
}

double ChartModel::YOf(double amount) const {
    return plot.bottom() - (amount - amounts.low) / (amounts.high - amounts.low) * plot.height();
}

double ChartModel::XOf(int month) const {
    return plot.left() + (month - 0.5) * plot.width() / std::max(monthCount, 1);
}

ChartModel BuildChartModel(const PlanFigures& figures, const PlanFigures* comparison,
                           const QString& comparisonName, QSizeF size, const ChartFonts& fonts) {
    ChartModel chart;
    chart.size = size;
    chart.fonts = fonts;
    for (const QRgb color : kColors) chart.seriesColors.push_back(QColor::fromRgb(color));
    chart.monthCount =
        std::max(figures.completedMonths, comparison ? comparison->completedMonths : 0);

    // Top to bottom: the caption, the plot, the month labels and the axis' title.
    const QFontMetricsF captionMetrics(fonts.caption);
    const QFontMetricsF axisMetrics(fonts.axis);
    const QFontMetricsF titleMetrics(fonts.axisTitle);
    chart.caption = PlanText(BreakEvenCaption(SummarizePlan(figures)));
    chart.captionRect =
        QRectF(kMargin, kMargin, size.width() - 2 * kMargin, captionMetrics.height() * 1.4);
    const double plotTop = chart.captionRect.bottom() + kGap;
    const double plotBottom =
        size.height() - kMargin - titleMetrics.height() - axisMetrics.height() - 2 * kGap;
    const double plotHeight = std::max(plotBottom - plotTop, 1.0);

    // The legend at the right, its names whole; its font shrinks until it is no taller than
    // the plot.
    struct Entry {
        QString name;
        QColor color;
        LegendEntry::Mark mark;
    };
    std::vector<Entry> entries;
    entries.reserve(kChartSeriesCount + 1);
    for (int s = 0; s < kChartBarSetCount; ++s)
        entries.push_back({ChartSeriesName(static_cast<ChartSeries>(s)), chart.seriesColors[s],
                           LegendEntry::Mark::Box});
    for (const ChartSeries line : {ChartSeries::Income, ChartSeries::CumulativeIncome})
        entries.push_back({ChartSeriesName(line), chart.seriesColors[static_cast<int>(line)],
                           LegendEntry::Mark::Line});
    if (figures.breakEvenMonth)
        entries.push_back({ChartSeriesName(ChartSeries::BreakEven),
                           chart.seriesColors[static_cast<int>(ChartSeries::BreakEven)],
                           LegendEntry::Mark::Square});
    if (comparison)
        entries.push_back(
            {comparisonName, QColor::fromRgb(kComparisonColor), LegendEntry::Mark::DashedLine});
    QFontMetricsF legendMetrics(chart.fonts.legend);
    const auto entryCount = static_cast<double>(entries.size());
    // Font heights do not scale exactly with the size asked for: shrink until it fits.
    for (int attempt = 0; attempt < 40 && legendMetrics.height() * 1.35 * entryCount > plotHeight &&
                          chart.fonts.legend.pointSizeF() > 1;
         ++attempt) {
        const double scale = plotHeight / (legendMetrics.height() * 1.35 * entryCount);
        chart.fonts.legend.setPointSizeF(
            std::max(chart.fonts.legend.pointSizeF() * std::min(scale, 0.95), 1.0));
        legendMetrics = QFontMetricsF(chart.fonts.legend);
    }
    const double entryHeight = legendMetrics.height() * 1.35;
    double nameWidth = 0;
    for (const Entry& entry : entries)
        nameWidth = std::max(nameWidth, legendMetrics.horizontalAdvance(entry.name));
    const double legendWidth = kSwatchWidth + kGap + nameWidth;
    const double legendLeft = size.width() - kMargin - legendWidth;
    double y = plotTop + std::max(0.0, (plotHeight - entryHeight * entryCount) / 2);
    for (const Entry& entry : entries) {
        LegendEntry item{entry.name, entry.color, entry.mark, {}, {}};
        const double middle = y + entryHeight / 2;
        const double swatchHeight =
            entry.mark == LegendEntry::Mark::Box || entry.mark == LegendEntry::Mark::Square
                ? legendMetrics.height() * 0.7
                : 3;
        item.swatch = QRectF(legendLeft, middle - swatchHeight / 2, kSwatchWidth, swatchHeight);
        if (entry.mark == LegendEntry::Mark::Square)
            item.swatch = QRectF(legendLeft + (kSwatchWidth - swatchHeight) / 2,
                                 middle - swatchHeight / 2, swatchHeight, swatchHeight);
        item.text = QRectF(legendLeft + kSwatchWidth + kGap, y, nameWidth + 1, entryHeight);
        chart.legend.push_back(item);
        y += entryHeight;
    }

    // The amount axis: round ticks for the plot's height, labels right-aligned at its left.
    const auto [low, high] = AmountRange(figures, comparison);
    chart.amounts =
        RoundAmountAxis(low, high, std::max(1, static_cast<int>(plotHeight / kPixelsPerTick)));
    double labelWidth = 0;
    for (const double tick : chart.amounts.ticks)
        labelWidth = std::max(labelWidth, axisMetrics.horizontalAdvance(GroupedAmount(tick)));
    chart.amountTitle = QCoreApplication::translate("PlanChart", "Сумма");
    chart.monthTitle = QCoreApplication::translate("PlanChart", "Месяц");
    const double plotLeft = kMargin + titleMetrics.height() + kGap + labelWidth + kGap;
    const double plotRight = legendLeft - 2 * kGap;
    chart.plot = QRectF(plotLeft, plotTop, std::max(plotRight - plotLeft, 1.0), plotHeight);
    // Upright, the title would stand in this box turned about its centre.
    chart.amountTitleRect = QRectF(kMargin, chart.plot.center().y() - titleMetrics.height() / 2,
                                   titleMetrics.height(), titleMetrics.height());
    for (const double tick : chart.amounts.ticks) {
        const double at = chart.YOf(tick);
        chart.amountLabels.push_back(
            {GroupedAmount(tick),
             QRectF(plotLeft - kGap - labelWidth, at - axisMetrics.height() / 2, labelWidth,
                    axisMetrics.height()),
             at});
    }
    chart.zeroY = chart.YOf(0);

    // The months: every label when they fit, else every second, fifth, …
    const double columnPitch = chart.plot.width() / std::max(chart.monthCount, 1);
    const double widest = axisMetrics.horizontalAdvance(QString::number(chart.monthCount)) + kGap;
    const int every = std::max(1, static_cast<int>(std::ceil(widest / columnPitch)));
    for (int month = 1; month <= chart.monthCount; ++month) {
        if ((month - 1) % every != 0) continue;
        const double x = chart.XOf(month);
        chart.monthLabels.push_back({QString::number(month),
                                     QRectF(x - columnPitch * every / 2, chart.plot.bottom() + kGap,
                                            columnPitch * every, axisMetrics.height()),
                                     x});
    }
    chart.monthTitleRect =
        QRectF(chart.plot.left(), size.height() - kMargin - titleMetrics.height(),
               chart.plot.width(), titleMetrics.height());

    // The columns: the money rows stacked in their order, the negative ones down from zero.
    const double columnWidth = columnPitch * kColumnShare;
    for (int month = 1; month <= figures.completedMonths; ++month) {
        double above = 0;
        double below = 0;
        const double left = chart.XOf(month) - columnWidth / 2;
        for (int s = 0; s < kChartBarSetCount; ++s) {
            const auto series = static_cast<ChartSeries>(s);
            const double value = Value(ChartFigure(figures, series, month));
            if (value == 0) continue;
            double& base = value < 0 ? below : above;
            const double from = chart.YOf(base);
            const double to = chart.YOf(base + value);
            base += value;
            chart.segments.push_back(
                {series, month, QRectF(left, std::min(from, to), columnWidth, std::fabs(to - from)),
                 ChartTooltip(figures, series, month)});
        }
    }

    // The lines through their figures at the columns' middles.
    for (const ChartSeries series : {ChartSeries::Income, ChartSeries::CumulativeIncome}) {
        ChartLine line{
            ChartSeriesName(series), chart.seriesColors[static_cast<int>(series)], false, {}};
        for (int month = 1; month <= figures.completedMonths; ++month)
            line.points.push_back(
                {month,
                 QPointF(chart.XOf(month), chart.YOf(Value(ChartFigure(figures, series, month)))),
                 ChartTooltip(figures, series, month)});
        chart.lines.push_back(std::move(line));
    }
    if (comparison) {
        ChartLine line{comparisonName, QColor::fromRgb(kComparisonColor), true, {}};
        for (int month = 1; month <= comparison->completedMonths; ++month)
            line.points.push_back({month,
                                   QPointF(chart.XOf(month), chart.YOf(Value(comparison->At(
                                                                 MoneyRow::Income, month)))),
                                   ComparisonLineTooltip(*comparison, comparisonName, month)});
        chart.lines.push_back(std::move(line));
    }
    if (figures.breakEvenMonth) {
        const int month = *figures.breakEvenMonth;
        const QPointF at(chart.XOf(month),
                         chart.YOf(Value(ChartFigure(figures, ChartSeries::BreakEven, month))));
        chart.breakEven =
            LinePoint{month, at, ChartTooltip(figures, ChartSeries::BreakEven, month)};
        chart.breakEvenMark =
            QRectF(at.x() - kBreakEvenMarkSide / 2, at.y() - kBreakEvenMarkSide / 2,
                   kBreakEvenMarkSide, kBreakEvenMarkSide);
    }
    return chart;
}

std::optional<ChartHit> HitAt(const ChartModel& chart, QPointF position) {
    // The mark sits on the running sum's point of its month and says more than it.
    if (chart.breakEven && chart.breakEvenMark.contains(position))
        return ChartHit{chart.breakEven->tooltip, chart.breakEvenMark};
    const LinePoint* nearest = nullptr;
    double distance = kPointReach;
    for (const ChartLine& line : chart.lines)
        for (const LinePoint& point : line.points) {
            const double d = QLineF(point.at, position).length();
            if (d <= distance) {
                distance = d;
                nearest = &point;
            }
        }
    if (nearest)
        return ChartHit{nearest->tooltip, QRectF(nearest->at - QPointF(kPointReach, kPointReach),
                                                 QSizeF(2 * kPointReach, 2 * kPointReach))};
    for (const ColumnSegment& segment : chart.segments)
        if (segment.rect.contains(position)) return ChartHit{segment.tooltip, segment.rect};
    return std::nullopt;
}

}  // namespace miretan
