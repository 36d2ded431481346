// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The income chart laid out at a size, with nothing drawn yet: every column segment's
// rectangle, every line's points, the break-even mark, the axes' ticks, the legend and the
// caption, in the chart's own pixels. One painter (chart_painter.h) draws it on the chart page,
// into images and into the report; the page asks it which tooltip lies under the mouse.
//
// Nothing here computes a plan: the figures are a run's, read back from its table
// (ReadPlanFigures), and a tooltip is the table's own text (ChartTooltip).

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "calc/plan_figures.h"
#include "report/chart_scale.h"
#include "report/plan_chart.h"

namespace miretan {

// The fonts the chart is laid out and drawn with.
struct ChartFonts {
    QFont caption;
    QFont legend;
    QFont axis;       // tick labels
    QFont axisTitle;  // «Месяц», «Сумма»
};

// The chart's fonts made from a base font (the report's).
ChartFonts ChartFontsFrom(const QFont& base);

// The fonts of the chart on the chart page and in its image files, wherever they are made (the
// window, the plan command), so that a file shows the page's chart: DejaVu Sans, 9 points.
ChartFonts StandardChartFonts();

// One piece of a stacked column: a money row's figure in one month.
struct ColumnSegment {
    ChartSeries series;
    int month = 0;
    QRectF rect;  // from the zero line (or the segment below it) up, or down for a negative figure
    QString tooltip;
};

struct LinePoint {
    int month = 0;
    QPointF at;
    QString tooltip;
};

struct ChartLine {
    QString name;
    QColor color;
    bool dashed = false;
    std::vector<LinePoint> points;
};

struct LegendEntry {
    enum class Mark { Box, Line, DashedLine, Square };
    QString name;
    QColor color;
    Mark mark = Mark::Box;
    QRectF swatch;  // the colour sample
    QRectF text;    // where its name is written
};

struct AxisLabel {
    QString text;
    QRectF rect;    // where it is written
    double at = 0;  // its tick's y (amounts) or its column's middle x (months)
};

struct ChartModel {
    QSizeF size;
    ChartFonts fonts;
    QString caption;  // «Окупаемость: 4-й месяц»
    QRectF captionRect;
    QRectF plot;  // the area of the columns and lines
    AmountAxis amounts;
    std::vector<AxisLabel> amountLabels;  // «1 500 000» at its tick, bottom to top
    std::vector<AxisLabel> monthLabels;   // «1» … under each column
    QString amountTitle;                  // «Сумма», written upwards left of the labels
    QRectF amountTitleRect;               // the title's box before it is turned upwards
    QString monthTitle;                   // «Месяц», under the month labels
    QRectF monthTitleRect;
    double zeroY = 0;
    int monthCount = 0;  // columns on the month axis: the plan's and the compared plan's
    std::vector<ColumnSegment> segments;  // month by month, bottom-up in the stacked order
    std::vector<QColor> seriesColors;     // by ChartSeries
    std::vector<ChartLine> lines;         // the income, the running sum, then the compared plan's
    std::optional<LinePoint> breakEven;
    QRectF breakEvenMark;
    std::vector<LegendEntry> legend;

    // The plot's y of an amount, and an amount's height in pixels.
    double YOf(double amount) const;
    // The middle of a month's column.
    double XOf(int month) const;
};

// Lays out the chart of `figures` (and of a compared plan's income, when given) at `size`.
ChartModel BuildChartModel(const PlanFigures& figures, const PlanFigures* comparison,
                           const QString& comparisonName, QSizeF size, const ChartFonts& fonts);

// What lies under `position`: the break-even mark before a line's point (within a few pixels)
// before a column segment. The tooltip and the area within which it stays.
struct ChartHit {
    QString tooltip;
    QRectF area;
};
std::optional<ChartHit> HitAt(const ChartModel& chart, QPointF position);

}  // namespace miretan
