// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints a chart at a chosen size, whether or not it is shown in a view, for the image files and
// the report. The chart's own geometry and scene are restored afterwards.

#include <QRectF>
#include <QSizeF>

class QChart;
class QPainter;

namespace miretan {

// Lays the chart out at `size` (logical pixels) and paints it into `target` of `painter`.
void RenderChart(QChart* chart, QPainter* painter, const QRectF& target, QSizeF size);

}  // namespace miretan
