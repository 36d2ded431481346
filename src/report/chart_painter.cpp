// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/chart_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace miretan {
namespace {

// Draws a chart whose geometry is already settled: the model supplies rectangles, points and
// texts, and the code here chooses pens, brushes and the order of painting. PaintChart fills the
// background, then draws caption, axes, columns, lines, break-even mark and legend, so later items
// cover earlier ones. The helpers share one painter and leave their pen, brush and font set on it,
// so a step must set what it needs or rely on what the previous step left.
constexpr QRgb kGridColor = 0xdddddd;
constexpr QRgb kAxisColor = 0x606060;
constexpr double kLineWidth = 2.5;
constexpr double kPointRadius = 3;

void PaintAxes(QPainter& painter, const ChartModel& chart) {
    painter.setFont(chart.fonts.axis);
    for (const AxisLabel& label : chart.amountLabels) {
        painter.setPen(QPen(QColor::fromRgb(kGridColor), 1));
        painter.drawLine(QPointF(chart.plot.left(), label.at),
                         QPointF(chart.plot.right(), label.at));
        painter.setPen(Qt::black);
        painter.drawText(label.rect, Qt::AlignRight | Qt::AlignVCenter, label.text);
    }
    // Drawn with the black pen left by the loop above, or by the caption in PaintChart when there
    // are no amount labels.
    for (const AxisLabel& label : chart.monthLabels)
        painter.drawText(label.rect, Qt::AlignHCenter | Qt::AlignTop, label.text);
    painter.setPen(QPen(QColor::fromRgb(kAxisColor), 1));
    painter.drawLine(QPointF(chart.plot.left(), chart.plot.top()),
                     QPointF(chart.plot.left(), chart.plot.bottom()));
    painter.drawLine(QPointF(chart.plot.left(), chart.zeroY),
                     QPointF(chart.plot.right(), chart.zeroY));

    painter.setPen(Qt::black);
    painter.setFont(chart.fonts.axisTitle);
    painter.drawText(chart.monthTitleRect, Qt::AlignHCenter | Qt::AlignTop, chart.monthTitle);
    // The move and the turn must not reach the legend and columns drawn later, hence the inner
    // save and restore.
    painter.save();
    painter.translate(chart.amountTitleRect.center());
    painter.rotate(-90);
    // Once turned, the text runs along the plot's height and the box's width becomes its line
    // height: a plot 300 high and a box 20 wide give the rectangle (-150, -10, 300, 20) around the
    // new origin.
    const double length = chart.plot.height();
    const double thickness = chart.amountTitleRect.width();
    painter.drawText(QRectF(-length / 2, -thickness / 2, length, thickness), Qt::AlignCenter,
                     chart.amountTitle);
    painter.restore();
}

void PaintLine(QPainter& painter, const ChartLine& line) {
    QPen pen(line.color, kLineWidth);
    if (line.dashed) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (line.points.size() > 1) {
        // One path for the whole line lets the dashes run on through the points instead of
        // restarting at each.
        QPainterPath path(line.points.front().at);
        for (const LinePoint& point : line.points) path.lineTo(point.at);
        painter.drawPath(path);
    }
    // A new solid pen, so that a dashed line's points keep an unbroken outline; a line with a
    // single point shows as this dot alone.
    painter.setPen(QPen(line.color, 1));
    painter.setBrush(line.color);
    for (const LinePoint& point : line.points)
        painter.drawEllipse(point.at, kPointRadius, kPointRadius);
}

void PaintLegend(QPainter& painter, const ChartModel& chart) {
    painter.setFont(chart.fonts.legend);
    for (const LegendEntry& entry : chart.legend) {
        switch (entry.mark) {
            case LegendEntry::Mark::Box:
            case LegendEntry::Mark::Square:
                // The same fill and darker outline as the columns in PaintChart, so the sample
                // matches them.
                painter.setPen(QPen(entry.color.darker(130), 1));
                painter.setBrush(entry.color);
                painter.drawRect(entry.swatch);
                break;
            case LegendEntry::Mark::Line:
            case LegendEntry::Mark::DashedLine: {
                QPen pen(entry.color, kLineWidth);
                if (entry.mark == LegendEntry::Mark::DashedLine) pen.setStyle(Qt::DashLine);
                painter.setPen(pen);
                const double y = entry.swatch.center().y();
                painter.drawLine(QPointF(entry.swatch.left(), y), QPointF(entry.swatch.right(), y));
                break;
            }
        }
        painter.setPen(Qt::black);
        painter.drawText(entry.text, Qt::AlignLeft | Qt::AlignVCenter, entry.name);
    }
}

}  // namespace

void PaintChart(QPainter& painter, const ChartModel& chart) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), chart.size), Qt::white);

    painter.setPen(Qt::black);
    painter.setFont(chart.fonts.caption);
    painter.drawText(chart.captionRect, Qt::AlignHCenter | Qt::AlignVCenter, chart.caption);

    PaintAxes(painter, chart);
    for (const ColumnSegment& segment : chart.segments) {
        // Indexed by the enum's value, so seriesColors needs an entry for every series that occurs
        // in segments.
        const QColor color = chart.seriesColors[static_cast<int>(segment.series)];
        painter.setPen(QPen(color.darker(130), 1));
        painter.setBrush(color);
        painter.drawRect(segment.rect);
    }
    for (const ChartLine& line : chart.lines) PaintLine(painter, line);
    if (chart.breakEven) {
        const QColor color = chart.seriesColors[static_cast<int>(ChartSeries::BreakEven)];
        painter.setPen(QPen(color, 1));
        painter.setBrush(color);
        painter.drawRect(chart.breakEvenMark);
    }
    PaintLegend(painter, chart);
    painter.restore();
}

}  // namespace miretan
