// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a laid-out income chart with QPainter: the one drawing of the chart, whether the painter
// is on the chart page, an image, the PDF report or an SVG file.

#include "report/chart_model.h"

class QPainter;

namespace miretan {

// Paints `chart` with its top left at the painter's origin, on a white background.
void PaintChart(QPainter& painter, const ChartModel& chart);

}  // namespace miretan
